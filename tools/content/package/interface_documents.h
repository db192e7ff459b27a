#pragma once

#include "content/source/interface_texts.h"
#include "engine/io/json.h"

/// The interface texts in the shapes that the app reads.
namespace tovrel::content {

/// Page to key to text, with English wherever the translation is missing.
Json PageDocument(const InterfaceTexts& texts, const QString& language);

/// The text store's resource: phrases, scene texts, rope types and rope labels, as far as they are translated.
Json LocaleDocument(const InterfaceTexts& texts, const QString& language);

/// The entries of the rope types guide, in English.
Json RopeTypeEntries(const InterfaceTexts& texts);

}  // namespace tovrel::content
