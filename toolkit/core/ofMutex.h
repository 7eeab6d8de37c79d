#pragma once
// Mutex types of the toolkit.
//
//     ofMutex mutex;
//     { ofScopedLock lock(mutex); ... }

#include <mutex>

typedef std::mutex ofMutex;
typedef std::unique_lock<std::mutex> ofScopedLock;
