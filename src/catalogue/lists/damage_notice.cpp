/*
 * Turns each damaged file into one translated sentence that tells what was kept and where the
 * damaged file went.
 */
#include "catalogue/lists/damage_notice.h"

#include "frame/text/locale_text.h"

namespace tovrel {

QString DamageNotice(const std::vector<DamagedListFile>& files) {
    QStringList lines;
    for (const DamagedListFile& file : files) {
        const bool favorites = file.kind == DamagedListFile::Kind::Favorites;
        lines << LocaleText::Template(
            favorites ? "Your favourites file is damaged. Favourites kept: {kept}. The damaged file was kept as {file}."
                      : "Your lists file is damaged. Lists kept: {kept}. The damaged file was kept as {file}.",
            {{"kept", file.kept}, {"file", file.keptAs}});
    }
    // Breaks go only between lines, so no files give an empty text.
    return lines.join(u'\n');
}

}  // namespace tovrel
