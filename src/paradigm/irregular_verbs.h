#pragma once

namespace verbarium::base {
struct AppState;
}

namespace verbarium::paradigm {

// Writes esse (6) and velle (7), tenses 1..11, and ferre (8), tenses 1..21, into
// VerbForms with state.VowelMark in place of every mark, with their infinitives and the
// translation words of the interface language (English words for English, French,
// Italian and Spanish, German words for German, none for Latin: the slots then keep
// their previous words). Resets CurrentTense to 1 unless ParticularTenseMode is 1.
// Draws nothing.
void BuildIrregularVerbs(base::AppState& state);

}  // namespace verbarium::paradigm
