// The window message semantics both hosts share.
#include <gtest/gtest.h>

#include "game/platform/host/common/message_queue.h"

namespace {

// The virtual key goes in wParam and the typed character in charCode; a charCode of 0 means the
// key types nothing.
HostMessage key(uint32_t message, uint32_t virtualKey, uint32_t character = 0) {
    HostMessage m;
    m.message = message;
    m.wParam = virtualKey;
    m.charCode = character;
    return m;
}

HostMessage move(int x, int y) {
    HostMessage m;
    m.message = kMsgMouseMove;
    m.x = x;
    m.y = y;
    return m;
}

}  // namespace

// Translating a key-down that types a character puts a kMsgChar, carrying the character in wParam,
// in front of the queue, so it is taken before the key-up that was already waiting.
TEST(MessageQueue, TranslatedCharacterComesRightAfterItsKeyDown) {
    MessageQueue queue;
    queue.post(key(kMsgKeyDown, 'Q', 'q'));
    queue.post(key(kMsgKeyUp, 'Q'));
    HostMessage m;
    ASSERT_TRUE(queue.take(&m));
    translateKeyMessage(queue, m);
    ASSERT_TRUE(queue.take(&m));
    EXPECT_EQ(m.message, kMsgChar);
    EXPECT_EQ(m.wParam, uint32_t('q'));
    ASSERT_TRUE(queue.take(&m));
    EXPECT_EQ(m.message, kMsgKeyUp);
    EXPECT_FALSE(queue.take(&m));
}

// With charCode 0 nothing is put in front, so the next message taken is the key-up itself.
TEST(MessageQueue, FunctionKeysProduceNoCharacterSoTheirKeyUpFollows) {
    for (uint32_t vk : {kVkF1, kVkF2, kVkF3, kVkF4}) {
        MessageQueue queue;
        queue.post(key(kMsgKeyDown, vk));
        queue.post(key(kMsgKeyUp, vk));
        HostMessage m;
        ASSERT_TRUE(queue.take(&m));
        translateKeyMessage(queue, m);
        ASSERT_TRUE(queue.take(&m));
        EXPECT_EQ(m.message, kMsgKeyUp);
        // The key-up's code reads as p, q, r or s.
        EXPECT_EQ(int8_t(m.wParam & 0xFF), int8_t('p' + (vk - kVkF1)));
    }
}

// A key-up is not translated even when it carries a character.
TEST(MessageQueue, OnlyKeyDownsAreTranslated) {
    MessageQueue queue;
    HostMessage up = key(kMsgKeyUp, 'A', 'a');
    translateKeyMessage(queue, up);
    EXPECT_TRUE(queue.empty());
}

// Later moves overwrite the move already queued and do not add entries, even with a button message
// between them: four posts leave two entries, and the move keeps its place ahead of the
// button-down with the last position, x = 3.
TEST(MessageQueue, PointerMovesAreCoalescedInPlace) {
    MessageQueue queue;
    queue.post(move(1, 1));
    queue.post(key(kMsgLeftButtonDown, 1));
    queue.post(move(2, 2));
    queue.post(move(3, 3));
    EXPECT_EQ(queue.size(), 2);
    HostMessage m;
    ASSERT_TRUE(queue.take(&m));
    EXPECT_EQ(m.message, kMsgMouseMove);
    EXPECT_EQ(m.x, 3);
    ASSERT_TRUE(queue.take(&m));
    EXPECT_EQ(m.message, kMsgLeftButtonDown);
}

// Posts beyond kCapacity are dropped, not the oldest, so exactly messages 0 to kCapacity - 1 come
// out, in order.
TEST(MessageQueue, FullQueueDropsNewMessagesAndWrapsCleanly) {
    MessageQueue queue;
    for (int i = 0; i < MessageQueue::kCapacity + 10; ++i) queue.post(key(kMsgKeyUp, uint32_t(i)));
    EXPECT_EQ(queue.size(), MessageQueue::kCapacity);
    HostMessage m;
    for (int i = 0; i < MessageQueue::kCapacity; ++i) {
        ASSERT_TRUE(queue.take(&m));
        ASSERT_EQ(m.wParam, uint32_t(i));
    }
    EXPECT_TRUE(queue.empty());
    // Many times round the ring, with a character put in front each time.
    for (int i = 0; i < 3 * MessageQueue::kCapacity; ++i) {
        queue.post(key(kMsgKeyUp, uint32_t(i)));
        queue.postFront(key(kMsgChar, 7));
        ASSERT_TRUE(queue.take(&m));
        ASSERT_EQ(m.message, kMsgChar);
        ASSERT_TRUE(queue.take(&m));
        ASSERT_EQ(m.wParam, uint32_t(i));
    }
    EXPECT_TRUE(queue.empty());
}
