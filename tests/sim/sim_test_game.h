#pragma once

#include "core/game.h"
#include "fake_ports.h"
#include "ui/windows_port.h"

#include <QVariantMap>

#include <array>

namespace rivod {

// Windows that are never there: the simulation only tells them about changes.
class NoWindows : public WindowsPort
{
public:
    void loadMainForm() override {}
    void mainFormChanged() override {}
    void mainFormMoved() override {}
    void showMainForm() override {}
    void unloadMainForm() override {}
    void setMainFormTopmost(bool) override {}
    QSize screenSizeTwips() const override { return {15360, 11520}; }
    void showFirstProfileModal() override {}
    void showDeathScreenModal() override {}
    void openFutartWindow(int) override {}
    void showAboutWindow() override {}
    void showServeModal() override {}
    void showStatusWindow() override {}
    void showLangEditWindow() override {}
    void showFriendWindow() override {}
    void showRoyalTitleWindow() override {}
    void showDendouWindow() override {}
    void startBattle(const BattleSetup&) override {}
    QString showLangMeanModal() override { return {}; }
};

// Replays the simulation's own draws through a strict FakeRandom and answers the draws of the
// life events (accident, interrogation, pranks) so that nothing happens, whether or not those
// events are in the build. None of the simulation's own draws uses their ranges.
class QuietLifeEventsRandom : public RandomPort
{
public:
    explicit QuietLifeEventsRandom(RandomPort& inner) : m_inner(inner) {}
    qint32 between(qint32 lo, qint32 hi) override;
    int lifeEventDraws() const { return m_lifeEventDraws; }

private:
    RandomPort& m_inner;
    int m_lifeEventDraws = 0;
};

// A game with the simulation's healthy pet (pets::healthy), fake ports and its own application directory.
struct SimGame : FakePorts
{
    SimGame();

    QuietLifeEventsRandom quietRandom{random};
    NoWindows windows;
    Game game;

    // The error log's text, empty when nothing was reported.
    QString errorLog() const;

private:
    // The fakes and no windows, the draws of the life events answered so that nothing happens.
    Ports quietPorts();
};

// Draws as (lo, hi, result) triples.
using Draws = QList<std::array<int, 3>>;
void expectDraws(FakeRandom& random, const Draws& draws);

// Record fields by their names, for compact test tables. Titles are "Titles0" .. "Titles25".
void setFields(PetRecord& rec, const QVariantMap& fields);
QVariant field(const PetRecord& rec, const QString& name);
// Compares every named field; returns a description of the first difference, or empty.
QString differingField(const PetRecord& rec, const QVariantMap& expected);

// The eight personality points in circle order.
std::array<int, 8> personalityPoints(const PetRecord& rec);
// The ranges ClampStatus guarantees; returns the first violation, or empty.
QString clampRuleBroken(const PetRecord& rec);

} // namespace rivod

Q_DECLARE_METATYPE(rivod::Draws)
