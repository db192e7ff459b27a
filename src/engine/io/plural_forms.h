#pragma once

#include <QString>

namespace tovrel {

/// How a language words a count. A counted text holds its forms between bars, "{n} minute | {n} minutes", in the
/// order that Of numbers them; a text without bars serves every count. Languages are the app's codes ("jp", "ph").
namespace PluralForms {

/// 1 for Japanese and Chinese, 3 for Russian and Polish (one, few, many), 2 for the others (one, other).
int Count(const QString& language);
/// Which form `n` takes, from 0.
int Of(const QString& language, qint64 n);
/// The form of `forms` that `n` takes. Forms in another number than the language has are taken for English.
QString Pick(const QString& language, const QString& forms, qint64 n);

}  // namespace PluralForms
}  // namespace tovrel
