#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/backkey/escape_backable.h"

// The back stack: the back key reaches the receiver registered last, which stays registered
// until it deregisters itself. Receivers that are components are watched: once destroyed they
// are dropped from the stack instead of being called.
class EscapeButtonHandler {
 public:
  // Makes the back-key listener and subscribes to it, once however often it runs.
  static void Init();
  // No check for duplicates.
  static void Register(IEscapeBackable* item);
  // Removes the first occurrence; nothing when the item is not registered.
  static void Deregister(IEscapeBackable* item);
  static void EscapePressed();
  static void Clear();
  static void DebugPrint();

  static size_t Count() { return backStack.size(); }
  static bool Contains(const IEscapeBackable* item);

 private:
  struct Entry {
    IEscapeBackable* item;
    // Set when the item is a Lifetime (a component); empty otherwise.
    std::weak_ptr<const void> life;
    bool watched;
    bool Dead() const { return watched && life.expired(); }
  };
  static void DropDead();
  static std::string Describe(const Entry& entry);

  static std::vector<Entry> backStack;
};
