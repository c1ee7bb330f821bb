// The serial port and its form components over a pseudo-terminal: bytes
// both ways, packets cut at their stop string, lights that follow the
// port, and the settings the port refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/os/SerialPort.h"
#include "platform/os/tests/PseudoTerminal.h"
#include "platform/ui/ComPort.h"
#include "platform/ui/Forms.h"

using namespace vorta;

namespace {

SerialSettings Em(const PseudoTerminal& pty) {
  SerialSettings s;
  s.Port = pty.Path();
  s.FlowControl = SerialSettings::Flow::None;
  return s;
}

TEST(SerialPortTest, PortNamesStandForDevices) {
  EXPECT_EQ(SerialPort::DevicePath("COM1"), "/dev/ttyS0");
  EXPECT_EQ(SerialPort::DevicePath("COM12"), "/dev/ttyS11");
  EXPECT_EQ(SerialPort::DevicePath("/dev/ttyUSB0"), "/dev/ttyUSB0");
  EXPECT_EQ(SerialPort::DevicePath("ttyACM1"), "/dev/ttyACM1");
  EXPECT_EQ(SerialPort::DevicePath("COMX"), "/dev/COMX");
}

TEST(SerialPortTest, BytesGoBothWaysWithoutWaiting) {
  PseudoTerminal pty;
  SerialPort porta;
  porta.Open(Em(pty));
  EXPECT_TRUE(porta.IsOpen());
  EXPECT_EQ(porta.ReadAvailable(), "");  // nothing arrived: no wait
  pty.Send("7891\r\n");
  EXPECT_EQ(porta.ReadAvailable(), "7891\r\n");  // raw: the CR LF as sent
  porta.Write("ok");
  EXPECT_EQ(pty.Received(), "ok");
  porta.Close();
  EXPECT_FALSE(porta.IsOpen());
  EXPECT_THROW(porta.Write("x"), Exception);
}

TEST(SerialPortTest, SettingsThePortCannotTakeAreRefused) {
  PseudoTerminal pty;
  SerialPort porta;
  SerialSettings s = Em(pty);
  s.BaudRate = 14400;
  EXPECT_THROW(porta.Open(s), Exception);
  s = Em(pty);
  s.Port = "/dev/nao-existe";
  EXPECT_THROW(porta.Open(s), Exception);
  EXPECT_FALSE(porta.IsOpen());
  s = Em(pty);
  s.Stop = SerialSettings::StopBits::OneAndHalf;
  s.Parity_ = SerialSettings::Parity::Space;
  s.DataBits = 7;
  porta.Open(s);
  EXPECT_TRUE(porta.IsOpen());
}

class ComPortTest : public ::testing::Test {
 protected:
  void TearDown() override { Application().DestroyComponents(); }
};

TEST_F(ComPortTest, PacketsAreCutAtTheirStopString) {
  PseudoTerminal pty;
  auto* porta = make<TComPort>(&Application(), "Porta");
  porta->Settings = Em(pty);
  auto* pacote = make<TComDataPacket>(&Application(), "Pacote");
  pacote->SetComPort(porta);
  pacote->StopString = "\r\n";
  std::vector<std::string> lidos;
  pacote->OnPacket = [&](TObject*, const std::string& s) { lidos.push_back(s); };
  porta->Open();

  pty.Send("341915712234");
  porta->Poll();
  EXPECT_TRUE(lidos.empty());  // half a code waits for the rest
  pty.Send("5678\r\n826300\r");
  porta->Poll();
  pty.Send("\n");
  porta->Poll();
  EXPECT_EQ(lidos, (std::vector<std::string>{"3419157122345678", "826300"}));

  // A start string drops what comes before it.
  lidos.clear();
  pacote->StartString = "#";
  pty.Send("ruido#123\r\n");
  porta->Poll();
  EXPECT_EQ(lidos, (std::vector<std::string>{"123"}));

  // A packet begun when the port closes is not finished by the next one.
  lidos.clear();
  pacote->StartString = "";
  pty.Send("999");
  porta->Poll();
  porta->Close();
  porta->Open();
  pty.Send("111\r\n");
  porta->Poll();
  EXPECT_EQ(lidos, (std::vector<std::string>{"111"}));
}

TEST_F(ComPortTest, TheTimerReadsThePortWhileItIsOpen) {
  PseudoTerminal pty;
  auto* porta = make<TComPort>(&Application(), "Porta");
  porta->Settings = Em(pty);
  porta->SetPollInterval(1);
  auto* pacote = make<TComDataPacket>(&Application(), "Pacote");
  pacote->SetComPort(porta);
  pacote->StopString = "\r\n";
  std::vector<std::string> lidos;
  pacote->OnPacket = [&](TObject*, const std::string& s) { lidos.push_back(s); };
  porta->Open();
  pty.Send("42\r\n");
  Application().ProcessMessages();
  EXPECT_EQ(lidos, (std::vector<std::string>{"42"}));
  porta->Close();
  pty.Send("43\r\n");
  Application().ProcessMessages();
  EXPECT_EQ(lidos, (std::vector<std::string>{"42"}));
}

TEST_F(ComPortTest, LightsFollowThePort) {
  PseudoTerminal pty;
  auto* porta = make<TComPort>(&Application(), "Porta");
  porta->Settings = Em(pty);
  auto* luz = make<TComLed>(&Application(), "Luz");
  std::vector<bool> mudancas;
  luz->OnChange = [&](TObject*, bool aceso) { mudancas.push_back(aceso); };
  luz->SetComPort(porta);
  EXPECT_FALSE(luz->Lit());
  porta->Open();
  EXPECT_TRUE(luz->Lit());
  porta->Close();
  porta->Close();  // already closed: no change
  EXPECT_FALSE(luz->Lit());
  EXPECT_EQ(mudancas, (std::vector<bool>{true, false}));
}

TEST_F(ComPortTest, ALightBeingDestroyedRaisesNoChange) {
  PseudoTerminal pty;
  auto* porta = make<TComPort>(&Application(), "Porta");
  porta->Settings = Em(pty);
  // The light's handler reaches a label of its form, made after the light,
  // so the label goes first when the form is destroyed.
  auto* form = make<TComponent>(&Application(), "Form");
  auto* luz = make<TComLed>(form, "Luz");
  make<TComponent>(form, "Rotulo");
  std::vector<bool> semRotulo;
  luz->OnChange = [&](TObject*, bool) { semRotulo.push_back(!form->FindComponent("Rotulo")); };
  luz->SetComPort(porta);
  porta->Open();
  ASSERT_TRUE(luz->Lit());
  form->Free();
  // Lit once with its label there, and nothing on the way out.
  EXPECT_EQ(semRotulo, std::vector<bool>{false});
  // The port goes on without the light.
  porta->Close();
  EXPECT_FALSE(porta->Connected());
}

}  // namespace
