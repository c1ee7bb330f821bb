/*
 * Opens a serial device in raw mode with the requested line settings, then reads and writes bytes
 * on it without blocking in the kernel. Open stores the descriptor only once the port is fully set
 * up, so a negative fd_ means closed for the other methods. On a closed port reading gives an
 * empty string, while writing throws.
 */
#include "platform/os/SerialPort.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

speed_t Velocidade(int baud) {
  switch (baud) {
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    default:
      // B0 marks a speed that is not in the table; Open refuses it before touching the device,
      // since to termios B0 means hanging up the line.
      return B0;
  }
}

tcflag_t BitsDados(int bits) {
  switch (bits) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    // Unlike an unknown speed, any other count quietly becomes 8 bits.
    default:
      return CS8;
  }
}

[[noreturn]] void Falha(const std::string& device, const std::string& what) {
  throw Exception("Porta serial " + device + ": " + what);
}

}  // namespace

SerialPort::~SerialPort() { Close(); }

std::string SerialPort::DevicePath(const std::string& port) {
  if (!port.empty() && port[0] == '/') return port;
  if (port.size() > 3 && (port.compare(0, 3, "COM") == 0 || port.compare(0, 3, "com") == 0)) {
    const std::string numero = port.substr(3);
    if (numero.find_first_not_of("0123456789") == std::string::npos) {
      const int n = std::stoi(numero);
      // COM ports count from 1 and ttyS devices from 0, so COM3 is /dev/ttyS2. COM0 and names such
      // as ttyUSB0 fall through to /dev/ plus the name.
      if (n >= 1) return "/dev/ttyS" + std::to_string(n - 1);
    }
  }
  return "/dev/" + port;
}

void SerialPort::Open(const SerialSettings& settings) {
  // Closing first means that a failed Open leaves the port closed, not on its earlier device.
  Close();
  const std::string device = DevicePath(settings.Port);
  const speed_t velocidade = Velocidade(settings.BaudRate);
  if (velocidade == B0)
    Falha(device, "velocidade " + std::to_string(settings.BaudRate) + " não suportada");
  // O_NONBLOCK keeps open from waiting for a carrier and lets ReadAvailable return when no bytes
  // are left. O_NOCTTY keeps the port from becoming the controlling terminal.
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Falha(device, std::strerror(errno));
  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) {
    // Saved because close may change errno before the message is built.
    const int erro = errno;
    ::close(fd);
    Falha(device, std::strerror(erro));
  }
  ::cfmakeraw(&tio);
  // This and the settings below must follow cfmakeraw, which itself forces 8 bits and no parity.
  // CLOCAL ignores the modem lines and CREAD turns the receiver on.
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_cflag &= ~CSIZE;
  tio.c_cflag |= BitsDados(settings.DataBits);
  if (settings.Stop == SerialSettings::StopBits::One)
    tio.c_cflag &= ~CSTOPB;
  else
    tio.c_cflag |= CSTOPB;
  tio.c_cflag &= ~(PARENB | PARODD | CMSPAR);
  switch (settings.Parity_) {
    case SerialSettings::Parity::None:
      break;
    case SerialSettings::Parity::Even:
      tio.c_cflag |= PARENB;
      break;
    case SerialSettings::Parity::Odd:
      tio.c_cflag |= PARENB | PARODD;
      break;
    case SerialSettings::Parity::Mark:
      // CMSPAR makes the parity bit constant: 1 with PARODD (mark), 0 without it (space).
      tio.c_cflag |= PARENB | CMSPAR | PARODD;
      break;
    case SerialSettings::Parity::Space:
      tio.c_cflag |= PARENB | CMSPAR;
      break;
  }
  // Both kinds of flow control are cleared first, so nothing the device had set before survives.
  tio.c_cflag &= ~CRTSCTS;
  tio.c_iflag &= ~(IXON | IXOFF);
  if (settings.FlowControl == SerialSettings::Flow::Hardware) tio.c_cflag |= CRTSCTS;
  if (settings.FlowControl == SerialSettings::Flow::Software) tio.c_iflag |= IXON | IXOFF;
  ::cfsetispeed(&tio, velocidade);
  ::cfsetospeed(&tio, velocidade);
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
    const int erro = errno;
    ::close(fd);
    Falha(device, std::strerror(erro));
  }
  fd_ = fd;
}

void SerialPort::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

std::string SerialPort::ReadAvailable() {
  // Collects whatever has arrived, which may be part of a message or several; the caller has to
  // join and split them. A read error also just ends the loop, so it looks the same as no data.
  std::string lido;
  if (fd_ < 0) return lido;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n > 0) {
      lido.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // nothing more now (EAGAIN), the other end gone (EIO, 0)
  }
  return lido;
}

void SerialPort::Write(const std::string& bytes) {
  if (fd_ < 0) throw Exception("Porta serial fechada");
  size_t feito = 0;
  while (feito < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + feito, bytes.size() - feito);
    if (n < 0) {
      // A full output buffer gives EAGAIN and is tried again, so the call returns only when all
      // bytes are handed over or another error throws.
      if (errno == EINTR || errno == EAGAIN) continue;
      throw Exception(std::string("Porta serial: ") + std::strerror(errno));
    }
    feito += static_cast<size_t>(n);
  }
}

}  // namespace vorta
