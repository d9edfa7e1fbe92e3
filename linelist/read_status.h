#pragma once
// How reading a line-list file ended. A file that cannot be opened or read
// is a system fault; one that does not parse as its kind says, or lacks a
// header, is refused data. The message names the file and the line or
// column.

#include <string>

enum class ReadOutcome { Read, Refused, Failed };

struct ReadStatus {
  ReadOutcome outcome = ReadOutcome::Read;
  std::string message;

  bool ok() const { return outcome == ReadOutcome::Read; }
  static ReadStatus Refuse(std::string message) { return {ReadOutcome::Refused, std::move(message)}; }
  static ReadStatus Fail(std::string message) { return {ReadOutcome::Failed, std::move(message)}; }
};
