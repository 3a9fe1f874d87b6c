/*
 * Hands the handlers over to the client, wrapping the two that take text so that an empty one is
 * skipped.
 */
#include "core/WebSocketTransport.h"

void WebSocketTransport::SetHandlers(Handlers handlers) {
  client_.onOpen = std::move(handlers.onOpen);
  client_.onMessage = [f = std::move(handlers.onMessage)](std::string text) {
    if (f) f(text);
  };
  client_.onError = [f = std::move(handlers.onError)](std::string error) {
    if (f) f(error);
  };
  client_.onClose = std::move(handlers.onClose);
}
