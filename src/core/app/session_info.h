#pragma once

// The launch count, kept in the store under "GameSession", and the race statistics of this
// launch, which live in memory only.
class SessionInfo {
 public:
  // Counts this launch once (again only when forced) and saves the store at once.
  static int AddSession(bool force = false);
  // Read from the store on every call.
  static int Session();

  static int AddGameCount();
  // A won race.
  static int AddGameBalance();
  // A lost or abandoned race: ends the win streak; the balance never goes below 0.
  static int RemoveGameBalance();
  static int AddVideoAdView();

  static int GameCounter() { return gameCounter; }
  static int GameBalance() { return gameBalance; }
  static int WonInARow() { return wonInARow; }
  static int TimesViewedVideoAd() { return timesViewedVideoAd; }
  static bool SessionIncremented() { return sessionIncremented; }

  // Back to the state of a fresh launch (tests).
  static void Reset();

 private:
  static int session;
  static bool sessionIncremented;
  static int gameCounter;
  static int gameBalance;
  static int wonInARow;
  static int timesViewedVideoAd;
};
