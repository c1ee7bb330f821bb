#pragma once
// Exception classes of the run-time. Every error the system raises is one of
// these, carrying the message a clerk sees; EAbort is the silent abort.
#include <exception>
#include <string>
#include <utility>

namespace vorta {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  virtual const char* ClassName() const { return "Exception"; }

 private:
  std::string message_;
};

// Raised by Abort(): the action stops and nothing is shown.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
  const char* ClassName() const override { return "EAbort"; }
};

[[noreturn]] void Abort();

class EConvertError : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EConvertError"; }
};

// A database failure with its Oracle-style text ("ORA-00001: ...") and the
// error number as a field (1, 20001, 942 ...; 0 when there is none).
class EDatabaseError : public Exception {
 public:
  EDatabaseError(int oracleCode, const std::string& message)
      : Exception(message), code_(oracleCode) {}
  explicit EDatabaseError(const std::string& message) : Exception(message) {}
  int OracleCode() const { return code_; }
  const char* ClassName() const override { return "EDatabaseError"; }

 private:
  int code_ = 0;
};

}  // namespace vorta
