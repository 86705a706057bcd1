// The undo ring and history: how far back strokes can be taken, what a new stroke after an undo drops, a picture
// change, and a step whose after-state a full ring refused.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/canvas/UndoManager.h"
#include "game/canvas/undo/SnapshotCommand.h"
#include "tests/support/TestRuntime.h"

namespace {

using Pinselo::Canvas1::SnapshotCommand;
using Pinselo::Canvas1::SnapshotPool;

// Stroke n paints the whole paint in shade n; shade 0 is the blank sheet.
engine::Color32 Shade(int n) {
    return {static_cast<uint8_t>(n * 20), 10, 200, 255};
}

class UndoHistory : public testing::Test {
  protected:
    void Start(int historySize) {
        engine::GameObject& object = engine::GameObject::Create("CanvasCamera");
        paint = engine::RenderTexture::Create(6, 4);
        paint->Clear(Shade(0));
        object.AddComponent<engine::Camera>().SetTargetTexture(paint);
        pool = &object.AddComponent<SnapshotPool>();
        history = std::make_unique<UndoManager>(*pool, historySize, engine::Vector2{6, 4});
    }

    std::shared_ptr<SnapshotCommand> Stroke(int n) {
        auto command = std::make_shared<SnapshotCommand>(*history);
        command->BeforeCommand();
        paint->Clear(Shade(n));
        command->AfterCommand();
        history->AddNewCommandToHistory(command);
        return command;
    }

    engine::Color32 Shown() const { return paint->pixelData()[0]; }

    testsupport::TestRuntime runtime;
    std::shared_ptr<engine::RenderTexture> paint;
    SnapshotPool* pool = nullptr;
    std::unique_ptr<UndoManager> history;
};

TEST_F(UndoHistory, UndoesBackAsFarAsTheRingHolds) {
    struct Case {
        int historySize, strokes, undos, shownAfter;
        size_t commandsKept;
    };
    const Case cases[] = {
        {10, 10, 9, 1, 9},                   // the first stroke is dropped; nine undos reach the paint after it
        {3, 3, 2, 1, 2},                     // the small ring: stroke 1's command made room for stroke 3's after-state
        {3, 1, 1, 0, 1},                     // one stroke taken back to the blank sheet
        {10, 4, 2, 2, 4},  {3, 6, 5, 4, 2},  // more undos than kept: the extra ones only warn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.historySize << " strokes " << c.strokes);
        Start(c.historySize);
        for (int n = 1; n <= c.strokes; ++n)
            Stroke(n);
        EXPECT_EQ(history->commandCount(), c.commandsKept);
        engine::LogCapture log;
        for (int i = 0; i < c.undos; ++i)
            history->Undo();
        EXPECT_EQ(Shown(), Shade(c.shownAfter));
        EXPECT_EQ(log.Contains("don't have undo"), static_cast<size_t>(c.undos) > c.commandsKept);
        EXPECT_FALSE(log.Contains("wrong snapshot data"));
    }
}

TEST_F(UndoHistory, SmallRingReusesTheOldestSlot) {
    Start(3);
    auto first = Stroke(1);
    auto second = Stroke(2);
    EXPECT_EQ(first->stateBefore, pool->snapshotHistory[0]);
    EXPECT_EQ(first->stateAfter, pool->snapshotHistory[1]);
    EXPECT_EQ(second->stateBefore, first->stateAfter);
    EXPECT_EQ(second->stateAfter, pool->snapshotHistory[2]);
    auto third = Stroke(3);
    EXPECT_EQ(third->stateAfter, pool->snapshotHistory[0]);
    EXPECT_EQ(pool->maxSnapshotId, 0);
    EXPECT_EQ(pool->UndoBackSize(), 3);
    history->Undo();
    history->Undo();
    EXPECT_EQ(Shown(), Shade(1));
    EXPECT_EQ(pool->snapshotOrderId, 1);
}

TEST_F(UndoHistory, StrokeAfterUndoDropsTheUndoneOne) {
    Start(10);
    Stroke(1);
    Stroke(2);
    Stroke(3);
    history->Undo();
    ASSERT_EQ(Shown(), Shade(2));
    Stroke(4);
    EXPECT_EQ(history->commandCount(), 3u);
    EXPECT_EQ(pool->RedoAheadSize(), 0);
    history->Undo();
    EXPECT_EQ(Shown(), Shade(2));
    history->Undo();
    EXPECT_EQ(Shown(), Shade(1));
}

TEST_F(UndoHistory, EverythingUndoneThenAStrokeStartsAfresh) {
    Start(10);
    Stroke(1);
    Stroke(2);
    history->Undo();
    history->Undo();
    ASSERT_EQ(Shown(), Shade(0));
    Stroke(5);
    EXPECT_EQ(history->commandCount(), 1u);
    history->Undo();
    EXPECT_EQ(Shown(), Shade(0));
}

TEST_F(UndoHistory, NewPictureOnlyWarnsOnUndo) {
    Start(10);
    Stroke(1);
    Stroke(2);
    history->Reinit({6, 4});
    paint->Clear(Shade(7));
    engine::LogCapture log;
    history->Undo();
    EXPECT_TRUE(log.Contains("don't have undo"));
    EXPECT_EQ(Shown(), Shade(7));
    EXPECT_EQ(pool->snapshotOrderId, -1);
    // The next picture's first stroke starts the ring from slot 0 again.
    auto next = Stroke(8);
    EXPECT_EQ(next->stateBefore, pool->snapshotHistory[0]);
    history->Undo();
    EXPECT_EQ(Shown(), Shade(7));
}

TEST_F(UndoHistory, NewPaintSizeResizesTheSlots) {
    Start(3);
    auto slotTexture = pool->snapshotHistory[0]->RenderTexture;
    history->Reinit({6, 4});
    EXPECT_EQ(pool->snapshotHistory[0]->RenderTexture, slotTexture);  // same size: kept
    history->Reinit({9, 5});
    EXPECT_EQ(pool->snapshotHistory[0]->RenderTexture->width(), 9);
    EXPECT_EQ(pool->snapshotHistory[0]->RenderTexture->height(), 5);
}

TEST_F(UndoHistory, StepWithoutAfterStateRestoresNothing) {
    Start(3);
    // Before-states alone (as the help hand records them) fill the ring with no command to drop.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(pool->MakeSnapshot());
    engine::LogCapture log;
    auto refused = Stroke(4);
    EXPECT_TRUE(log.Contains("didn't remove any snapshots"));
    EXPECT_TRUE(log.Contains("Don't have free snapshot slot"));
    EXPECT_FALSE(refused->stateAfter);
    const int orderBefore = pool->snapshotOrderId, backBefore = pool->UndoBackSize();
    history->Undo();
    refused->Redo();
    EXPECT_TRUE(log.Contains("holds no copy"));
    EXPECT_EQ(Shown(), Shade(4));
    EXPECT_EQ(pool->snapshotOrderId, orderBefore);
    EXPECT_EQ(pool->UndoBackSize(), backBefore);
}

TEST_F(UndoHistory, RedoPutsTheStrokeBack) {
    Start(10);
    Stroke(1);
    auto second = Stroke(2);
    history->Undo();
    engine::LogCapture log;
    second->Redo();
    EXPECT_EQ(Shown(), Shade(2));
    EXPECT_EQ(pool->snapshotOrderId, 2);
    second->Redo();  // nothing ahead any more
    EXPECT_TRUE(log.Contains("don't have redo snapshots"));
    EXPECT_FALSE(log.Contains("wrong snapshot data"));
    EXPECT_EQ(Shown(), Shade(2));
}

}  // namespace
