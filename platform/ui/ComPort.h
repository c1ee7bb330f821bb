#pragma once
// Serial-port components for the forms: the port itself, a packet splitter
// that cuts what the port receives into packets by a start and a stop
// string, a connection light that follows the port's open state, and the
// port's setup dialog.
//
// The port is read on the user-interface thread: a timer of the port polls
// it while it is open (Application.ProcessMessages fires it), so packets and
// light changes arrive in the forms' own thread, between the person's
// actions.
#include <functional>
#include <string>
#include <vector>

#include "platform/os/SerialPort.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TComDataPacket;
class TComLed;

inline constexpr TClassInfo kTComPort{"TComPort", &kTComponent};
inline constexpr TClassInfo kTComDataPacket{"TComDataPacket", &kTComponent};
inline constexpr TClassInfo kTComLed{"TComLed", &kTGraphicControl};

class TComPort : public TComponent {
  VORTA_CLASS(kTComPort)
 public:
  explicit TComPort(TComponent* owner);
  ~TComPort() override;

  SerialSettings Settings;
  // Hands received single characters to OnRxChar as well as to the packets.
  bool TriggersOnRxChar = false;
  std::function<void(TObject* Sender, const std::string& Chars)> OnRxChar;

  // Raises the port's error when it cannot open; the lights follow.
  void Open();
  void Close();
  bool Connected() const { return port_.IsOpen(); }
  void Write(const std::string& bytes) { port_.Write(bytes); }
  // Takes what has arrived and hands it to the packets now (the timer does
  // this every PollInterval milliseconds while the port is open).
  void Poll();
  void SetPollInterval(int ms);
  // The settings dialog, modal: OK keeps the chosen settings in Settings.
  bool ShowSetupDialog();

 private:
  friend class TComDataPacket;
  friend class TComLed;
  void stateChanged();
  SerialPort port_;
  TTimer* timer_ = nullptr;
  std::vector<TComDataPacket*> packets_;
  std::vector<TComLed*> leds_;
};

// Cuts the port's bytes into packets: with a StartString, bytes before it are
// dropped; with a StopString, a packet ends at it; neither is part of the
// packet. Without a stop string every arrival is a packet of its own.
class TComDataPacket : public TComponent {
  VORTA_CLASS(kTComDataPacket)
 public:
  explicit TComDataPacket(TComponent* owner);
  ~TComDataPacket() override;

  TComPort* ComPort() const { return port_; }
  void SetComPort(TComPort* port);
  std::string StartString;
  std::string StopString;
  std::function<void(TObject* Sender, const std::string& Str)> OnPacket;
  // What the port handed over; packets complete in it are delivered.
  void Receive(const std::string& bytes);
  // Drops a packet begun but not ended.
  void ResetBuffer() { buffer_.clear(); }

 private:
  friend class TComPort;
  TComPort* port_ = nullptr;
  std::string buffer_;
};

// A light that is on while its port is open.
class TComLed : public TGraphicControl {
  VORTA_CLASS(kTComLed)
 public:
  explicit TComLed(TComponent* owner);
  ~TComLed() override;

  TComPort* ComPort() const { return port_; }
  void SetComPort(TComPort* port);
  bool Lit() const { return lit_; }
  TColor LitColor = clGreen;
  std::function<void(TObject* Sender, bool Lit)> OnChange;

 private:
  friend class TComPort;
  void follow();
  TComPort* port_ = nullptr;
  bool lit_ = false;
};

// The port's settings, edited by the person: port, speed, data bits, stop
// bits, parity and flow control.
class TComSetupDialog : public TForm {
 public:
  TComSetupDialog(TComponent* owner, const SerialSettings& settings);
  TEdit* Porta{};
  TComboBox* Velocidade{};
  TComboBox* BitsDados{};
  TComboBox* BitsParada{};
  TComboBox* Paridade{};
  TComboBox* ControleFluxo{};
  TButton* B_OK{};
  TButton* B_Cancela{};
  // The settings as the dialog shows them.
  SerialSettings Escolhidas(const SerialSettings& base) const;
};

}  // namespace vorta
