/*
 * Supplies subject and body for the three mails a user can send. Each function tests the language
 * code for the built-in translations and otherwise passes the English text through LocaleText. The
 * codes are compared exactly, so "fr" gets the French text but "fr-FR" or "FR" takes the last
 * path. The accented literals become QStrings as UTF-8, so the file has to stay in that encoding.
 */
#include "frame/contact/mail_texts.h"

#include "frame/text/locale_text.h"

namespace tovrel {

Mail BugReportMail(const QString& language, const QString& version, const QString& device, const QString& system) {
    // Shared by the three built-in translations: version V, device D and system S give the lines
    // "- Tovrel V", "- D" and "- S".
    const QString facts = "- Tovrel " + version + "\n- " + device + "\n- " + system;
    if (language == "fr") {
        return {"Tovrel : Signaler un bug", "Informations système :\n" + facts +
                                                "\n\n"
                                                "Veuillez décrire le problème et les étapes pour le reproduire.\n\n"
                                                "Plus d'informations = mieux c'est :\n"};
    }
    if (language == "es") {
        return {"Tovrel: Informar de un error",
                "Información del sistema:\n" + facts +
                    "\n\n"
                    "Por favor, describa el problema e incluya los pasos para reproducirlo.\n\n"
                    "¡Cuanta más información, mejor!\n"};
    }
    if (language == "de") {
        return {"Tovrel: Fehler melden", "Systeminformationen:\n" + facts +
                                             "\n\n"
                                             "Bitte beschreiben Sie das Problem und die Schritte zur Reproduktion.\n\n"
                                             "Je mehr Infos, desto besser:\n"};
    }
    return {LocaleText::Display("Tovrel: Report a Bug"),
            LocaleText::Template("System Information:\n- Tovrel {version}\n- {device}\n- {os}\n\n"
                                 "Please describe the problem including the steps to reproduce.\n\n"
                                 "The more info the better: \n",
                                 {{"version", version}, {"device", device}, {"os", system}})};
}

Mail SuggestKnotMail(const QString& language) {
    if (language == "fr") {
        // The adjacent literals form one body string, and a comma between two of them would give
        // Mail a third value and not compile. The four language versions ask the same six
        // questions in the same order, so a question added to one belongs in the others as well.
        // The blank line after a question leaves room for the answer.
        return {"Tovrel : Suggérer un nœud",
                "Merci de remplir autant d'informations que possible, plus il y en a, mieux c'est !\n\n"
                "Nom du nœud (ou noms similaires) :\n\n"
                "Type de nœud :\n\n"
                "Numéro ABOK (s'il y en a un) :\n\n"
                "Utilisations :\n\n"
                "Avez-vous un lien vers une page web ? :\n\n"
                "Avez-vous une vidéo YouTube à référencer ? :\n"};
    }
    if (language == "es") {
        return {"Tovrel: Sugerir un nudo",
                "Por favor, rellene toda la información que pueda, ¡cuanta más mejor!\n\n"
                "Nombre del nudo (u otros nombres):\n\n"
                "Tipo de nudo:\n\n"
                "Número ABOK (si tiene):\n\n"
                "Usos:\n\n"
                "¿Hay una URL de página web que pueda enlazar?:\n\n"
                "¿Hay un vídeo de YouTube de referencia?:\n"};
    }
    if (language == "de") {
        return {"Tovrel: Knoten vorschlagen",
                "Bitte füllen Sie so viele Informationen wie möglich aus, je mehr, desto besser!\n\n"
                "Knotenname (oder ähnliche Namen):\n\n"
                "Knotentyp:\n\n"
                "ABOK-Nummer (falls vorhanden):\n\n"
                "Anwendungsfälle:\n\n"
                "Gibt es eine Webseiten-URL, die Sie verlinken können?:\n\n"
                "Gibt es ein YouTube-Video als Referenz?:\n"};
    }
    return {LocaleText::Display("Tovrel: Suggest a Knot"),
            LocaleText::Display(
                "Please fill out as much as you can, the more info, the more I can look into the knot :)\n\n"
                "Knot Name (or similar names):\n\n"
                "Knot Type:\n\n"
                "ABOK number (if there is one):\n\n"
                "Use Cases:\n\n"
                "Is there a Web Page URL you can link to?:\n\n"
                "Is there a YouTube Video to reference?:\n")};
}

Mail FeedbackMail(const QString& language) {
    if (language == "fr") {
        return {"Tovrel : Retour d'expérience", "Merci de saisir vos commentaires ici.\n"};
    }
    if (language == "es") {
        return {"Tovrel: Comentarios", "Por favor, introduzca sus comentarios aquí.\n"};
    }
    if (language == "de") {
        return {"Tovrel: Feedback", "Bitte geben Sie Ihr Feedback hier ein.\n"};
    }
    // Subject and body go through LocaleText separately, so each needs its own translation.
    return {LocaleText::Display("Tovrel: Feedback"), LocaleText::Display("Please enter your feedback here.\n")};
}

}  // namespace tovrel
