#include "lang/word_learning.h"

namespace rivod::mdlLang {

// Placeholder until word learning is built.
void InPutNewWord(Game&) {}

} // namespace rivod::mdlLang
