#pragma once

#include <optional>

#include <QString>

#include "engine/io/json.h"

namespace tovrel {

/// The code that names a language's caption resource.
QString NormalizeStepTextLanguage(const QString& lang);

/// The caption of a step in one document; empty for none. A knot's captions are an array, or an object with an array
/// for each view or one, "steps", for all.
QString LookupStepText(const Json& document, const QString& knotId, const QString& view, int stepNumber);

/// The captions of the necktie steps in one language, with the English ones behind them.
class NecktieCaptions {
public:
    /// Reads the named resources `resource` and `resource`-`language`. If either is damaged there are no captions.
    static NecktieCaptions LoadStepTextDb(const QString& resource, const QString& language);

    bool IsLoaded() const { return stepTextDb_.has_value(); }
    std::optional<QString> TryGetStepText(const QString& knotId, const QString& view, int stepNumber) const;

private:
    std::optional<Json> stepTextDb_;
    std::optional<Json> englishStepTextDb_;
};

}  // namespace tovrel
