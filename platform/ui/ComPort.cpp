/*
 * Reads a serial port on a timer and passes the bytes on to a handler and to packet components,
 * while lights follow whether the port is connected. TComPort keeps plain pointers to its packets
 * and lights and they point back at it, so each side unlinks itself from the other when it is
 * destroyed. Bytes flow from Poll to OnRxChar and then to each packet's Receive, which cuts them
 * into packets. The set-up dialog edits a copy of the settings, and Open is where they reach the
 * port.
 */
#include "platform/ui/ComPort.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace vorta {

namespace {

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

const char* const kVelocidades[] = {"2400",  "4800",  "9600",  "14400",
                                    "19200", "38400", "57600", "115200"};
// The position in this list and in the next is cast to and from the matching enumeration, so the
// order has to stay that of its values. Speeds are matched by their text instead.
const char* const kParidades[] = {"Nenhum", "Ímpar", "Par", "Marca", "Espaço"};
const char* const kFluxos[] = {"Nenhum", "Hardware", "Software"};

}  // namespace

// The timer is created switched off; it runs from Open to Close.
TComPort::TComPort(TComponent* owner) : TComponent(owner) {
  timer_ = make<TTimer>(this, "");
  timer_->SetInterval(20);
  timer_->SetEnabled(false);
  timer_->OnTimer = [this](TObject*) { Poll(); };
}

// Packets and lights may outlive the port. Clearing their pointers keeps their own destructors
// from reaching into lists that no longer exist.
TComPort::~TComPort() {
  for (TComDataPacket* p : packets_) p->port_ = nullptr;
  for (TComLed* l : leds_) l->port_ = nullptr;
  port_.Close();
}

void TComPort::Open() {
  // If this throws, the timer stays as it was and the lights are not told of a change.
  port_.Open(Settings);
  timer_->SetEnabled(true);
  stateChanged();
}

void TComPort::Close() {
  if (!port_.IsOpen()) return;
  port_.Close();
  timer_->SetEnabled(false);
  // Half a packet from this session must not be joined to the first bytes of the next.
  for (TComDataPacket* p : packets_) p->ResetBuffer();
  stateChanged();
}

void TComPort::SetPollInterval(int ms) { timer_->SetInterval(ms); }

void TComPort::Poll() {
  if (!port_.IsOpen()) return;
  const std::string lido = port_.ReadAvailable();
  if (lido.empty()) return;
  if (TriggersOnRxChar && OnRxChar) OnRxChar(this, lido);
  // Goes through a copy of the list, because a packet's handler may attach or detach packets and
  // so change packets_ during the loop.
  for (TComDataPacket* p : std::vector<TComDataPacket*>(packets_)) p->Receive(lido);
}

void TComPort::stateChanged() {
  for (TComLed* l : std::vector<TComLed*>(leds_)) l->follow();
}

// Settings change only when the dialog closes with OK. A port already open is not reopened, so new
// values count from the next Open.
bool TComPort::ShowSetupDialog() {
  auto dialogo = Owned<TComSetupDialog>(new TComSetupDialog(nullptr, Settings));
  dialogo->AfterConstruction();
  if (dialogo->ShowModal() != mrOk) return false;
  Settings = dialogo->Escolhidas(Settings);
  return true;
}

TComDataPacket::TComDataPacket(TComponent* owner) : TComponent(owner) {}

TComDataPacket::~TComDataPacket() { SetComPort(nullptr); }

// Leaving the old list first means that setting the same port twice does not list the packet
// twice. Bytes gathered so far belong to the old port and are dropped.
void TComDataPacket::SetComPort(TComPort* port) {
  if (port_) Remove(port_->packets_, this);
  port_ = port;
  if (port_) port_->packets_.push_back(this);
  buffer_.clear();
}

// Without start and stop strings each read is passed on as it came. Otherwise bytes gather in
// buffer_ until a packet is complete. With "<" and ">", "x<12" leaves "<12" waiting; "3><4" then
// delivers "123" and leaves "<4".
void TComDataPacket::Receive(const std::string& bytes) {
  if (StopString.empty() && StartString.empty()) {
    if (OnPacket) OnPacket(this, bytes);
    return;
  }
  buffer_ += bytes;
  // One read may complete several packets, so the loop goes on until the buffer holds no whole
  // one.
  for (;;) {
    if (!StartString.empty()) {
      const size_t inicio = buffer_.find(StartString);
      // One byte less than the start string is kept: with "STX", "abST" shrinks to "ST", and an
      // "X" in the next read completes it.
      if (inicio == std::string::npos) {
        // Keep what may be the start string's beginning.
        if (buffer_.size() > StartString.size())
          buffer_.erase(0, buffer_.size() - StartString.size() + 1);
        return;
      }
      if (inicio > 0) buffer_.erase(0, inicio);
    }
    const size_t corpo = StartString.size();
    // With a start string alone, the packet is whatever has arrived after it, so its end depends
    // on how the bytes were read.
    if (StopString.empty()) {
      std::string pacote = buffer_.substr(corpo);
      buffer_.clear();
      if (OnPacket) OnPacket(this, pacote);
      return;
    }
    // The search begins behind the start string, so a stop string equal to it does not match the
    // start itself.
    const size_t fim = buffer_.find(StopString, corpo);
    if (fim == std::string::npos) return;
    std::string pacote = buffer_.substr(corpo, fim - corpo);
    // The packet leaves the buffer before the handler runs, so a handler that changes this
    // component finds it consistent.
    buffer_.erase(0, fim + StopString.size());
    if (OnPacket) OnPacket(this, pacote);
  }
}

TComLed::TComLed(TComponent* owner) : TGraphicControl(owner) {}

TComLed::~TComLed() {
  // A light on its way out only leaves the port's list: its change handler
  // may reach controls of the form that are already gone.
  if (port_) Remove(port_->leds_, this);
}

void TComLed::SetComPort(TComPort* port) {
  if (port_) Remove(port_->leds_, this);
  port_ = port;
  if (port_) port_->leds_.push_back(this);
  // The light takes on the new port's state at once, or goes out when there is no port.
  follow();
}

// Compares with the last known state, so OnChange comes once per real change, however often this
// is called.
void TComLed::follow() {
  const bool aceso = port_ && port_->Connected();
  if (aceso == lit_) return;
  lit_ = aceso;
  // Nothing being destroyed raises change events.
  if (Destroying() || (Owner() && Owner()->Destroying())) return;
  if (OnChange) OnChange(this, lit_);
}

TComSetupDialog::TComSetupDialog(TComponent* owner, const SerialSettings& settings) : TForm(owner) {
  Caption = "Configurações da Porta";
  Porta = make<TEdit>(this, "Porta", this);
  Porta->SetText(settings.Port);
  Velocidade = make<TComboBox>(this, "Velocidade", this);
  for (const char* v : kVelocidades) Velocidade->Items.Add(v);
  Velocidade->SetItemIndex(Velocidade->Items.IndexOf(std::to_string(settings.BaudRate)));
  BitsDados = make<TComboBox>(this, "BitsDados", this);
  for (const char* v : {"5", "6", "7", "8"}) BitsDados->Items.Add(v);
  BitsDados->SetItemIndex(BitsDados->Items.IndexOf(std::to_string(settings.DataBits)));
  BitsParada = make<TComboBox>(this, "BitsParada", this);
  for (const char* v : {"1", "1,5", "2"}) BitsParada->Items.Add(v);
  // The index is the enumeration's value, so these three entries have to keep its order.
  BitsParada->SetItemIndex(static_cast<int>(settings.Stop));
  Paridade = make<TComboBox>(this, "Paridade", this);
  for (const char* v : kParidades) Paridade->Items.Add(v);
  Paridade->SetItemIndex(static_cast<int>(settings.Parity_));
  ControleFluxo = make<TComboBox>(this, "ControleFluxo", this);
  for (const char* v : kFluxos) ControleFluxo->Items.Add(v);
  ControleFluxo->SetItemIndex(static_cast<int>(settings.FlowControl));
  B_OK = make<TButton>(this, "B_OK", this);
  B_OK->Caption = "OK";
  B_OK->ModalResult = mrOk;
  B_Cancela = make<TButton>(this, "B_Cancela", this);
  B_Cancela->Caption = "Cancela";
  B_Cancela->ModalResult = mrCancel;
}

// Starts from base, so a setting the dialog does not show survives. An index below zero means that
// nothing is chosen, and base's value stays then too.
SerialSettings TComSetupDialog::Escolhidas(const SerialSettings& base) const {
  SerialSettings s = base;
  s.Port = Trim(Porta->Text());
  if (Velocidade->ItemIndex() >= 0)
    s.BaudRate = std::stoi(Velocidade->Items[Velocidade->ItemIndex()]);
  // The list starts at 5 bits, so index 3 stands for 8.
  if (BitsDados->ItemIndex() >= 0) s.DataBits = BitsDados->ItemIndex() + 5;
  if (BitsParada->ItemIndex() >= 0)
    s.Stop = static_cast<SerialSettings::StopBits>(BitsParada->ItemIndex());
  if (Paridade->ItemIndex() >= 0)
    s.Parity_ = static_cast<SerialSettings::Parity>(Paridade->ItemIndex());
  if (ControleFluxo->ItemIndex() >= 0)
    s.FlowControl = static_cast<SerialSettings::Flow>(ControleFluxo->ItemIndex());
  return s;
}

}  // namespace vorta
