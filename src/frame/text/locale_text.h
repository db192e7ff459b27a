#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include <QHash>
#include <QString>
#include <QStringList>

namespace tovrel {

/// Translates the English texts that the code writes. A text without a translation is shown in English.
class LocaleText {
public:
    struct SceneText {
        QString english;
        QString translation;
    };

    /// The translations of one language.
    struct Table {
        QHash<QString, QString> Runtime;
        QHash<QString, SceneText> Scene;
        QHash<QString, QHash<QString, QString>> Rope;
        QHash<QString, QString> RopeLabels;
    };

    /// What fills the hole "{name}" of a template.
    struct Value {
        Value(QString name, QString text) : name(std::move(name)), text(std::move(text)) {}
        Value(QString name, std::integral auto number) : Value(std::move(name), QString::number(number)) {}

        QString name;
        QString text;
    };

    /// The saved language until SetLanguage is called.
    static const QString& Language();
    static void SetLanguage(const QString& code);

    static QString Display(const QString& english);
    static QString For(const QString& code, const QString& english);
    /// `Template("Downloading: {done}/{total}", {{"done", 3}, {"total", 10}})`. A hole without a value stays.
    static QString Template(const QString& englishTemplate, const std::vector<Value>& values);
    /// A template whose forms stand between bars (see PluralForms), in the form that `count` takes in the language.
    static QString Counted(const QString& englishForms, qint64 count, const std::vector<Value>& values);
    /// Fills the holes of a text that is already in the language.
    static QString Fill(const QString& text, const std::vector<Value>& values);
    /// A number with the language's decimal mark, without group separators: "1,5" in German.
    static QString Decimal(double value, int decimals, const QString& code = Language());

    /// Items of a list in one line, with the current language's separator.
    static QString JoinList(const QStringList& items);

    static bool HasTable(const QString& code);
    static std::optional<SceneText> SceneEntry(const QString& code, const QString& componentId);
    static QString RopeField(const QString& id, const QString& field, const QString& english);
    static QString RopeLabel(const QString& english);
    /// Whether `text` is `english`, or its Japanese or Chinese translation.
    static bool IsSourceOrTranslation(const QString& english, const QString& text);

    /// Reads the table on first need. None for English and for a language without a readable resource.
    static const Table* Get(const QString& code);
    /// Forgets the language and the tables, as a new run does.
    static void ResetStatics();
};

}  // namespace tovrel
