// The window message queue shared by both hosts: a fixed ring of messages
// with the ordering rules the game relies on (a translated character goes to
// the front; at most one pointer move is pending at a time).
#pragma once

#include "game/platform/host/host.h"

class MessageQueue {
public:
    static constexpr int kCapacity = 256;

    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    // Appends a message; a pointer move replaces a pending one in place.
    // When the queue is full the message is dropped, as a real queue drops
    // input it cannot hold.
    void post(const HostMessage& message);
    void postFront(const HostMessage& message);
    bool take(HostMessage* message);
    void clear() { head_ = count_ = 0; }

private:
    HostMessage items_[kCapacity];
    int head_ = 0;
    int count_ = 0;
};

// hostTranslateMessage for both hosts: a key-down with a character puts the
// character message at the front of the queue.
void translateKeyMessage(MessageQueue& queue, const HostMessage& message);
