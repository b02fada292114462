#pragma once

#include <QString>

namespace rivod {
class Game;
namespace mdlLang {

// What the owner has answered so far in one lesson.
struct WordLesson
{
    QString NewWordMeaning; // the meaning chosen or typed
    QString NewWord; // the word typed
};

// The owner teaches the pet a new word with its meaning; the pair is appended to the word file.
void InPutNewWord(Game& game);
// Asks for the meaning and the word; True when both are settled.
bool InputWord(Game& game, WordLesson& lesson);
// Asks for the word once: 0 the owner gave up, 1 ask again, 2 accepted.
int GetInputLang(Game& game, WordLesson& lesson);
// Asks for the text of an "その他" meaning; True when one was given.
bool GetLangETC(Game& game, WordLesson& lesson);

// The pet learns at most this many words: a lesson starts only while the file holds no more.
constexpr qint32 kLessonWordLimit = 1000;
// How often one lesson asks for the word before the pet gives up: answers that never come (a
// scripted run whose answers ran out) must not keep the lesson asking for ever.
constexpr int kWordAsks = 10;

} // namespace mdlLang
} // namespace rivod
