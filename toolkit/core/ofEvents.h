#pragma once
// The process-wide core events. The window loop notifies them on the main
// thread: setup once, then update and draw every frame, exit at the end, and
// the input events as input arrives. Application objects subscribe like to any
// other event:
//     ofAddListener(ofEvents().mousePressed, this, &Button::onMousePressed);
//
// ofSendMessage delivers synchronously: messageEvent is notified on the
// calling thread before ofSendMessage returns (the loop subscribes the
// application's gotMessage to it).

#include <string>

#include "ofEvent.h"
#include "ofEventArgs.h"

class ofCoreEvents {
 public:
  ofEvent<ofEventArgs> setup;
  ofEvent<ofEventArgs> update;
  ofEvent<ofEventArgs> draw;
  ofEvent<ofEventArgs> exit;

  ofEvent<ofResizeEventArgs> windowResized;

  ofEvent<ofKeyEventArgs> keyPressed;
  ofEvent<ofKeyEventArgs> keyReleased;

  ofEvent<ofMouseEventArgs> mouseMoved;
  ofEvent<ofMouseEventArgs> mouseDragged;
  ofEvent<ofMouseEventArgs> mousePressed;
  ofEvent<ofMouseEventArgs> mouseReleased;
  ofEvent<ofMouseEventArgs> mouseScrolled;
  ofEvent<ofMouseEventArgs> mouseEntered;
  ofEvent<ofMouseEventArgs> mouseExited;

  ofEvent<ofTouchEventArgs> touchDown;
  ofEvent<ofTouchEventArgs> touchUp;
  ofEvent<ofTouchEventArgs> touchMoved;
  ofEvent<ofTouchEventArgs> touchDoubleTap;
  ofEvent<ofTouchEventArgs> touchCancelled;

  ofEvent<ofMessage> messageEvent;
  ofEvent<ofDragInfo> fileDragEvent;
};

ofCoreEvents& ofEvents();

void ofSendMessage(ofMessage msg);
void ofSendMessage(const std::string& messageString);
void ofSendMessage(const char* messageString);

// Subscribe / unsubscribe an object's handlers by their usual names, e.g.
// mousePressed(ofMouseEventArgs&) for ofRegisterMouseEvents.
template <class T>
void ofRegisterMouseEvents(T* listener) {
  ofAddListener(ofEvents().mouseMoved, listener, &T::mouseMoved);
  ofAddListener(ofEvents().mouseDragged, listener, &T::mouseDragged);
  ofAddListener(ofEvents().mousePressed, listener, &T::mousePressed);
  ofAddListener(ofEvents().mouseReleased, listener, &T::mouseReleased);
}
template <class T>
void ofUnregisterMouseEvents(T* listener) {
  ofRemoveListener(ofEvents().mouseMoved, listener, &T::mouseMoved);
  ofRemoveListener(ofEvents().mouseDragged, listener, &T::mouseDragged);
  ofRemoveListener(ofEvents().mousePressed, listener, &T::mousePressed);
  ofRemoveListener(ofEvents().mouseReleased, listener, &T::mouseReleased);
}
template <class T>
void ofRegisterKeyEvents(T* listener) {
  ofAddListener(ofEvents().keyPressed, listener, &T::keyPressed);
  ofAddListener(ofEvents().keyReleased, listener, &T::keyReleased);
}
template <class T>
void ofUnregisterKeyEvents(T* listener) {
  ofRemoveListener(ofEvents().keyPressed, listener, &T::keyPressed);
  ofRemoveListener(ofEvents().keyReleased, listener, &T::keyReleased);
}
template <class T>
void ofRegisterTouchEvents(T* listener) {
  ofAddListener(ofEvents().touchDown, listener, &T::touchDown);
  ofAddListener(ofEvents().touchMoved, listener, &T::touchMoved);
  ofAddListener(ofEvents().touchUp, listener, &T::touchUp);
  ofAddListener(ofEvents().touchDoubleTap, listener, &T::touchDoubleTap);
  ofAddListener(ofEvents().touchCancelled, listener, &T::touchCancelled);
}
template <class T>
void ofUnregisterTouchEvents(T* listener) {
  ofRemoveListener(ofEvents().touchDown, listener, &T::touchDown);
  ofRemoveListener(ofEvents().touchMoved, listener, &T::touchMoved);
  ofRemoveListener(ofEvents().touchUp, listener, &T::touchUp);
  ofRemoveListener(ofEvents().touchDoubleTap, listener, &T::touchDoubleTap);
  ofRemoveListener(ofEvents().touchCancelled, listener, &T::touchCancelled);
}
template <class T>
void ofRegisterGetMessages(T* listener) {
  ofAddListener(ofEvents().messageEvent, listener, &T::gotMessage);
}
template <class T>
void ofUnregisterGetMessages(T* listener) {
  ofRemoveListener(ofEvents().messageEvent, listener, &T::gotMessage);
}
template <class T>
void ofRegisterDragEvents(T* listener) {
  ofAddListener(ofEvents().fileDragEvent, listener, &T::dragEvent);
}
template <class T>
void ofUnregisterDragEvents(T* listener) {
  ofRemoveListener(ofEvents().fileDragEvent, listener, &T::dragEvent);
}
