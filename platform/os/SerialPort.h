#pragma once
// A serial port of the workstation (a bar-code reader, a scale), opened
// without blocking: reads take what has arrived and return at once.
//
// Port names: a path ("/dev/ttyUSB0", a pseudo-terminal) is used as it is;
// "COMn", the name the settings of other workstations carry, is the n-th
// serial port /dev/ttyS(n-1); any other name is looked for under /dev.
#include <string>

namespace vorta {

struct SerialSettings {
  enum class StopBits { One, OneAndHalf, Two };
  enum class Parity { None, Odd, Even, Mark, Space };
  enum class Flow { None, Hardware, Software };
  std::string Port = "COM2";
  int BaudRate = 9600;  // 2400 .. 38400 and the usual higher speeds
  int DataBits = 8;     // 5 .. 8
  StopBits Stop = StopBits::One;
  Parity Parity_ = Parity::None;
  Flow FlowControl = Flow::Hardware;
};

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // The device a port name stands for.
  static std::string DevicePath(const std::string& port);
  // Opens and configures the port; raises Exception with the device and the
  // system's reason when it cannot (a missing port, one in use, a speed the
  // system does not have). One and a half stop bits are written as two: the
  // line discipline has no such setting.
  void Open(const SerialSettings& settings);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  // The bytes that arrived since the last read; empty when none.
  std::string ReadAvailable();
  void Write(const std::string& bytes);

 private:
  int fd_ = -1;
};

}  // namespace vorta
