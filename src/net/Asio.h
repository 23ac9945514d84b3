#pragma once
// The one way src/net and its tests include Asio: standalone, without the deprecated names.

#ifndef ASIO_STANDALONE
#define ASIO_STANDALONE
#endif
#ifndef ASIO_NO_DEPRECATED
#define ASIO_NO_DEPRECATED
#endif
// ThreadSanitizer does not model the fences of Asio's handler blocks (g++ warns, -Wtsan); the scheduler's
// mutex already orders a handler after its posting, which is what the sanitizer checks.
#if defined(__SANITIZE_THREAD__) && !defined(ASIO_DISABLE_FENCED_BLOCK)
#define ASIO_DISABLE_FENCED_BLOCK
#endif
#include <asio.hpp>
