// Build-time maker of the recipe files that come with the game: reads a readable UTF-8 list of
// dishes and writes the 56-byte CP932 records the game serves from.
//
//   rivod-make-recipe-file SOURCE.txt OUTPUT.rcp
//
// SOURCE has one dish a line, "name<TAB>portions<TAB>fullness"; empty lines and lines starting
// with '#' are skipped. A name CP932 cannot hold, one longer than the record's 50 bytes, or a
// number that is not 0..999 stops the build with the line's number.
#include "care/recipe_file.h"
#include "record/ansi_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

using namespace rivod;

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "rivod-make-recipe-file: %s\n", qPrintable(message));
    return 1;
}

bool isSmallNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    return digits.match(text).hasMatch();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: rivod-make-recipe-file SOURCE.txt OUTPUT.rcp"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(args[1]));
    QTextStream in(&source);
    in.setEncoding(QStringConverter::Utf8);

    QList<DishRecord> dishes;
    for (int lineNo = 1; !in.atEnd(); ++lineNo) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString where = QStringLiteral("%1:%2: ").arg(args[1]).arg(lineNo);
        if (fields.size() != 3)
            return fail(where + QStringLiteral("expected name, portions and fullness separated by tabs"));
        const DishRecord dish{trimBlanks(fields[0]), fields[1].trimmed(), fields[2].trimmed()};
        if (dish.name.isEmpty() || fromAnsi(toAnsi(dish.name)) != dish.name)
            return fail(where + QStringLiteral("the name must be text CP932 can hold"));
        if (ansiLength(dish.name) > kDishNameBytes)
            return fail(where + QStringLiteral("the name takes more than %1 bytes").arg(kDishNameBytes));
        if (!isSmallNumber(dish.count) || !isSmallNumber(dish.fullness))
            return fail(where + QStringLiteral("portions and fullness must be whole numbers 0 to 999"));
        dishes.append(dish);
    }

    QFile::remove(args[2]);
    FixedRecordFile out(args[2], kDishFieldWidths);
    if (!out.open(true))
        return fail(QStringLiteral("cannot write %1: %2").arg(args[2], out.errorString()));
    for (qsizetype i = 0; i < dishes.size(); ++i) {
        if (!out.write(i + 1, dishes[i].fields()))
            return fail(QStringLiteral("cannot write %1: %2").arg(args[2], out.errorString()));
    }
    out.close();
    return 0;
}
