#include "ofEvents.h"

ofCoreEvents& ofEvents() {
  // Never destroyed: objects with static lifetime may still unsubscribe
  // during program exit.
  static ofCoreEvents* events = new ofCoreEvents();
  return *events;
}

void ofSendMessage(ofMessage msg) { ofNotifyEvent(ofEvents().messageEvent, msg); }

void ofSendMessage(const std::string& messageString) { ofSendMessage(ofMessage(messageString)); }

void ofSendMessage(const char* messageString) { ofSendMessage(ofMessage(messageString)); }
