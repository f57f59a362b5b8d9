// The helper process of testing_support::Sperrhalter: holds a SQLite file for writing.
//   sperrhalter <file> <milliseconds> [exklusiv]
// Takes the file (BEGIN IMMEDIATE, or BEGIN EXCLUSIVE), says "gesperrt" on stdout once it
// holds it, holds it for the given time, lets go and ends. Exit code 1: the file could not
// be taken.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: sperrhalter <file> <milliseconds> [exklusiv]\n", stderr);
    return 2;
  }
  const bool exklusiv = argc > 3 && std::strcmp(argv[3], "exklusiv") == 0;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "sperrhalter: %s\n", sqlite3_errmsg(db));
    return 1;
  }
  sqlite3_busy_timeout(db, 20000);
  if (sqlite3_exec(db, exklusiv ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "sperrhalter: %s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  std::fputs("gesperrt\n", stdout);
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(argv[2])));
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}
