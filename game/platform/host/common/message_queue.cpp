// The window message queue shared by both hosts.
#include "game/platform/host/common/message_queue.h"

void MessageQueue::post(const HostMessage& message) {
    // A pointer move overwrites the first pending move wherever it sits in the ring, so the queue
    // holds at most one and the newer coordinates keep the older move's place in the order.
    if (message.message == kMsgMouseMove) {
        for (int i = 0; i < count_; ++i) {
            HostMessage& pending = items_[(head_ + i) % kCapacity];
            if (pending.message == kMsgMouseMove) {
                pending = message;
                return;
            }
        }
    }
    if (count_ == kCapacity) return;
    items_[(head_ + count_) % kCapacity] = message;
    ++count_;
}

void MessageQueue::postFront(const HostMessage& message) {
    if (count_ == kCapacity) return;
    // Adding kCapacity before subtracting keeps the index from going negative: with head_ at 0 and
    // kCapacity 256 the new head is 255.
    head_ = (head_ + kCapacity - 1) % kCapacity;
    items_[head_] = message;
    ++count_;
}

bool MessageQueue::take(HostMessage* message) {
    if (count_ == 0) return false;
    *message = items_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return true;
}

void translateKeyMessage(MessageQueue& queue, const HostMessage& message) {
    if (message.message != kMsgKeyDown || message.charCode == 0) return;
    HostMessage character;
    character.message = kMsgChar;
    character.wParam = message.charCode;
    character.x = message.x;
    character.y = message.y;
    // Since the character goes ahead of everything pending, take returns it next, before messages
    // posted earlier.
    queue.postFront(character);
}
