#include "progress/progress_texts.h"

#include <array>

namespace verbarium::progress {
namespace {

// English, Spanish, German, French, Latin, Italian.
using Texts = std::array<std::string_view, 6>;

constexpr Texts kSetAsideTexts = {
    "Your progress file could not be read, so it was kept aside as {file} and a new one was "
    "started.",
    "No se pudo leer su archivo de progreso, así que se guardó aparte como {file} y se empezó "
    "uno nuevo.",
    "Ihre Fortschrittsdatei war nicht lesbar, deshalb wurde sie als {file} beiseitegelegt und "
    "eine neue begonnen.",
    "Votre fichier de progrès était illisible ; il a été mis de côté sous le nom {file} et un "
    "nouveau a été commencé.",
    "Tabula progressuum tuorum legi non potuit, itaque ut {file} seposita est et nova incepta.",
    "Il file dei tuoi progressi non era leggibile, quindi è stato messo da parte come {file} e "
    "ne è stato avviato uno nuovo.",
};

constexpr Texts kNotKeptTexts = {
    "Your answers cannot be written to the working folder, so your progress is not kept this "
    "run.",
    "Sus respuestas no se pueden escribir en la carpeta de trabajo, así que su progreso no se "
    "guarda en esta sesión.",
    "Ihre Antworten können nicht in den Arbeitsordner geschrieben werden, deshalb wird Ihr "
    "Fortschritt in dieser Sitzung nicht gespeichert.",
    "Vos réponses ne peuvent pas être écrites dans le dossier de travail ; vos progrès ne sont "
    "donc pas gardés cette fois.",
    "Responsa tua in tabulario scribi non possunt, itaque progressus tui hac vice non "
    "servantur.",
    "Le tue risposte non possono essere scritte nella cartella di lavoro, quindi i tuoi "
    "progressi non vengono conservati in questa sessione.",
};

std::string_view In(const Texts& texts, base::Language language) {
  return texts[base::SixTextsIndex(language)];
}

}  // namespace

std::string NoticeText(Notice notice, base::Language language, std::string_view file) {
  std::string text(In(notice == Notice::kSetAside ? kSetAsideTexts : kNotKeptTexts, language));
  if (const std::size_t at = text.find("{file}"); at != std::string::npos) {
    text.replace(at, 6, file);
  }
  return text;
}

}  // namespace verbarium::progress
