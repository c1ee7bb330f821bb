/*
 * Edits one cheque of the settlement, typed by hand or taken from a cheque reader, on the row set
 * shared with the settlement screen. On showing, the form fills a new cheque from the titles,
 * enforces one cheque for several titles, and then locks or frees its fields according to
 * utiliza_leitor_cheque and Tipo_Leitor. A line from the serial port or from the CMC-7 field ends
 * in LeLinha, which splits it into bank, agency, cheque and account. The settlement screen must
 * exist when the form is built, and the cheque dialog when it is shown.
 */
#include "finance/recebimento/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <string>

#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo_Cheque.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasLeitor.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasSistema.h"
#include "frame/RotinasTexto.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe = nullptr;

namespace {

// One row per company and workstation. It supplies both TIPO_LEITOR and the port settings, and the
// station is bound in upper case, so it has to be stored that way to be found.
constexpr const char* kSqlPerifericos = R"sql(
SELECT /*PRG #6018 */ * FROM vorta_pcp.parametro_balanca
 WHERE codigo_empresa = :codigo_empresa
   AND estacao = :estacao
)sql";

// The bank code has to stay the second column: b_banco asks for column 2 and stores the answer in
// CODIGO_BANCO.
constexpr const char* kSqlPesquisaBanco = R"sql(
SELECT nome "Banco", codigo_banco "Código" FROM VORTA_FIN.Banco WHERE nome like :wordsearch
)sql";

}  // namespace

TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TComponent* owner)
    : TF_DetailGrid2(owner) {
  Caption = "Detalhe Recebimento Cheque";
  tela_ = F_Recebimento_Titulo;
  F_Recebimento_Titulo_Cheque_Detalhe = this;
  TDataSource* ds = tela_->DS_Cheque_Pre;
  // Creates a bound field with its label, named after it: DBEdit1 gets lblDBEdit1.
  auto campo = [this, ds](const char* nome, const char* coluna, const char* rotulo) {
    TDBEdit* e = CampoDB(this, nome, this, ds, coluna);
    RotuloDe(this, std::string("lbl") + nome, e, rotulo);
    return e;
  };
  DBEdit1 = campo("DBEdit1", "CODIGO_BANCO", "Banco");
  b_banco = Botao(this, "b_banco", this, "", "Pesquisa Banco");
  DBText_Banco = TextoDB(this, "DBText_Banco", this, ds, "BANCO");
  DBEdit2 = campo("DBEdit2", "CODIGO_AGENCIA", "Agência");
  DBEdit3 = campo("DBEdit3", "NUMERO_CONTA", "Conta");
  DBEdit5 = campo("DBEdit5", "NUMERO_CHEQUE", "Cheque");
  DBEdit4 = campo("DBEdit4", "CODIGO_BARRA", "CMC-7");
  B_CodigoBarra = Botao(this, "B_CodigoBarra", this, "", "Código de Barras");
  DBEdit12 = campo("DBEdit12", "CODIGO_ESPECIE", "Espécie");
  DBText_Especie = TextoDB(this, "DBText_Especie", this, ds, "DESCRICAO_ESPECIE");
  DBDateEdit1 = campo("DBDateEdit1", "VENCIMENTO_ORIGINAL", "Vencimento Original");
  DBDateEdit2 = campo("DBDateEdit2", "VENCIMENTO", "Vencimento");
  DBEdit_Portador = campo("DBEdit_Portador", "PORTADOR", "Portador");
  DBEdit_Valor = campo("DBEdit_Valor", "VALOR", "Valor");
  DBText_Empenho = TextoDB(this, "DBText_Empenho", this, ds, "EMPENHO");
  Label_Empenho = RotuloDe(this, "Label_Empenho", DBText_Empenho, "Empenho");
  Label_Cliente = Rotulo(this, "Label_Cliente", this, "");
  ComPort = make<TComPort>(this, "ComPort");
  // Starting values; for a serial reader ConfiguraLeitor replaces them with the workstation's own
  // before opening the port.
  ComPort->Settings.Port = "COM2";
  ComPort->Settings.BaudRate = 2400;
  ComPort->Settings.DataBits = 7;
  ComPort->Settings.Parity_ = SerialSettings::Parity::None;
  ComPort->Settings.Stop = SerialSettings::StopBits::One;
  ComPort->Settings.FlowControl = SerialSettings::Flow::None;
  ComDataPacket1 = make<TComDataPacket>(this, "ComDataPacket1");
  ComDataPacket1->SetComPort(ComPort);
  ComDataPacket1->OnPacket = [this](TObject* s, const std::string& p) {
    ComDataPacket1Packet(s, p);
  };
  ComLed1 = make<TComLed>(this, "ComLed1", this);
  ComLed1->SetComPort(ComPort);
  ComLed1->Hint = "Leitor Desativado";
  ComLed1->OnChange = [this](TObject*, bool aceso) {
    ComLed1->Hint = aceso ? "Leitor Ativado" : "Leitor Desativado";
  };
  B_Porta = Botao(this, "B_Porta", this, "Configurar");
  B_Porta->OnClick = [this](TObject*) {
    try {
      // The port is closed around the setup dialog and opened again afterwards, so that the new
      // settings take effect.
      if (ComPort->Connected()) ComPort->Close();
      ComPort->ShowSetupDialog();
      if (!ComPort->Connected()) ComPort->Open();
    } catch (const std::exception&) {
    }
  };
  Q_ParametroPerifericos = QueryDaTela(this, "Q_ParametroPerifericos", kSqlPerifericos);

  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  b_banco->OnClick = [this](TObject*) {
    const Variant banco = PesquisaPalavra(kSqlPesquisaBanco, 2);
    if (banco.IsNull()) return;
    // A field can be set only while the row is being edited, so a row merely being viewed is put
    // into edit first.
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName("CODIGO_BANCO")->SetValue(banco);
    // Setting the field from code does not fire the edit's exit event, so the bank's name is
    // refreshed by hand.
    DBEdit1Exit(DBEdit1);
  };
  // F3 looks a bank up even while the reader keeps the field locked.
  DBEdit1->OnKeyDown = [this](TObject*, Word& k, TShiftState) {
    if (k == VK_F3) b_banco->Click();
  };
  DBEdit4->OnExit = [this](TObject* s) { DBEdit4Exit(s); };
  B_CodigoBarra->OnClick = [this](TObject*) {
    // Opens the CMC-7 field for typing when the cheque cannot be read; DBEdit4Exit locks it again.
    DBEdit4->ReadOnly = false;
    DBEdit4->Color = clWindow;
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  };
  DBDateEdit1->OnExit = [this](TObject* s) { DBDateEdit1Exit(s); };
  DBDateEdit2->OnExit = [this](TObject* s) { DBDateEdit2Exit(s); };
  FirstTabField = DBEdit1;
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() {
  if (F_Recebimento_Titulo_Cheque_Detalhe == this) F_Recebimento_Titulo_Cheque_Detalhe = nullptr;
}

// Prepares the row first and the reader last, so a cheque refused by the one-cheque rule closes
// the form before the port is opened.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  Label_Empenho->Caption =
      ValorOuZero(ValorConfiguracao("plano_contas_unificado")) == 0 ? "Empenho" : "Conta Contábil";
  TQuery* c = MainTable;
  TQuery* w = tela_->Q_Recebimento_Titulo;
  TF_Recebimento_Titulo_Cheque* dialogo = F_Recebimento_Titulo_Cheque;
  // Both tests are needed: operacao tells that the dialog asked for a new cheque, the state that
  // the row is really being inserted. Client and commitment code come from the current title.
  if (dialogo->operacao == "N" && c->State() == dsInsert) {
    c->FieldByName("CODIGO_CLIENTE")->SetValue(w->FieldByName("CODIGO_CLIENTE")->Value());
    c->FieldByName("CODIGO_EMPENHO")->SetValue(w->FieldByName("CODIGO_EMPENHO")->Value());
    c->FieldByName("NUMERO_COBRANCA")->SetAsFloat(0);
    if (mostra_valor) {
      double total = 0;
      const int i = w->FieldByName("VALOR_LIQUIDO")->Index();
      // Adds the titles by row number, leaving the current title where it is: 100.00 and 50.50
      // propose a cheque of 150.50.
      for (int r = 1; r <= w->RecordCount(); ++r) total += ValorOuZero(w->RowValue(r, i));
      c->FieldByName("VALOR")->SetAsFloat(total);
    }
  }
  // The description is looked up from the code. The state is tested because a field cannot be set
  // while the row is only being browsed.
  if (c->Editing())
    c->FieldByName("EMPENHO")->SetValue(BuscaValorCampo("VORTA_GER.Empenho", "descricao",
                                                        "codigo_empenho",
                                                        c->FieldByName("CODIGO_EMPENHO")->Value()));
  const Variant cliente = BuscaValorCampo("VORTA_FIN.Cliente", "razao_social", "codigo_cliente",
                                          c->FieldByName("CODIGO_CLIENTE")->Value());
  Label_Cliente->Caption = cliente.IsNull() ? std::string() : cliente.AsString();
  // One cheque pays several titles.
  if (dialogo->Titulos() < 2 || tela_->v_total_cheques_inserido < 1) {
    dialogo->SpeedButton1->SetEnabled(true);
    B_Novo->SetEnabled(true);
  } else if (c->State() == dsInsert) {
    // Reached, for example, with 2 titles and 1 cheque already entered: the new row is thrown
    // away, the dialog's add button goes off and the form closes. The return skips the reader
    // setup.
    c->CancelUpdates();
    dialogo->SpeedButton1->SetEnabled(false);
    Close();
    return;
  } else {
    // An existing cheque may still be changed here, but no second one started from it.
    B_Novo->SetEnabled(false);
  }
  // Kept in the object because DBEdit4Exit needs it later to decide whether the line should be
  // split.
  utiliza_leitor_cheque = static_cast<int>(ValorOuZero(ValorConfiguracao("utiliza_leitor_cheque")));
  const bool leitor = utiliza_leitor_cheque == 1;
  B_Porta->SetVisible(leitor);
  ComLed1->SetVisible(leitor);
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit5}) {
    // With a reader these four fields are filled from the cheque's line. Read-only stops typing,
    // while LeLinha still writes, because it sets the dataset fields and not the edits.
    e->ReadOnly = leitor;
    e->Color = leitor ? clBtnFace : clWindow;
  }
  b_banco->SetEnabled(!leitor);
  if (!leitor) {
    // Without a reader the user types bank, agency, account and cheque, and the CMC-7 field stays
    // closed.
    DBEdit4->ReadOnly = true;
    DBEdit4->Color = clBtnFace;
    B_CodigoBarra->SetEnabled(false);
    return;
  }
  try {
    // Has to run before the test below, because it loads Tipo_Leitor.
    ConfiguraLeitor();
    // For type "L" the line is entered in the CMC-7 field itself, so it stays open and the unlock
    // button is off. For other types the field is locked until B_CodigoBarra frees it.
    const bool digitado = Tipo_Leitor == "L";
    DBEdit4->ReadOnly = !digitado;
    DBEdit4->Color = digitado ? clWindow : clBtnFace;
    B_CodigoBarra->SetEnabled(!digitado);
  } catch (const std::exception&) {
    B_CodigoBarra->SetEnabled(false);
    DBEdit4->ReadOnly = false;
  }
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
}

// Loads the workstation's reader type and, for type "S", opens the serial port. With no row
// Tipo_Leitor becomes empty and the port is left alone. A failure is reported and not passed on,
// so the form still opens for manual entry.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor() {
  try {
    Q_ParametroPerifericos->Close();
    Q_ParametroPerifericos->ParamByName("CODIGO_EMPRESA").SetValue(Variant(EmpresaAtual()));
    Q_ParametroPerifericos->ParamByName("ESTACAO").SetAsString(UpperCase(NomeEstacao()));
    Q_ParametroPerifericos->Open();
    Tipo_Leitor = Q_ParametroPerifericos->IsEmpty()
                      ? std::string()
                      : Trim(Q_ParametroPerifericos->FieldByName("TIPO_LEITOR")->AsString());
    if (Q_ParametroPerifericos->IsEmpty() || Tipo_Leitor != "S") return;
    if (ComPort->Connected()) ComPort->Close();
    ConfiguraPortaLeitor(*Q_ParametroPerifericos, ComPort->Settings);
    // A packet runs from byte 2 followed by "<" to ":" followed by byte 3. The marks are set
    // before the port opens, so the first line read is already framed.
    ComDataPacket1->StartString = std::string("\x02") + "<";
    ComDataPacket1->StopString = std::string(":") + "\x03";
    ComPort->Open();
  } catch (const std::exception&) {
    MessageDlg(
        "Problemas ao abrir conexão com o leitor de CodBar!\nVerifique as suas configurações no "
        "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!",
        mtError, {mbOK});
  }
}

// The reader's line without its separators: 3 digits of bank, 4 of agency,
// then at 12 the cheque's 6 and at 24 the account's 6.
void TF_Recebimento_Titulo_Cheque_Detalhe::LeLinha(const std::string& Linha) {
  try {
    // Separators are removed first because the positions below, counted from 1, hold only for the
    // bare line: one starting with 9990123 gives bank 999 and agency 0123. Characters 8 to 11, 18
    // to 23 and from 30 on go into no field of their own but are kept in CODIGO_BARRA.
    const std::string l = RemoveCaracteresLeitor(Linha);
    TDataSet* c = MainTable;
    // Caught a few lines below, so a line arriving while no cheque is being edited ends in the
    // error message with no field written.
    if (!c->Editing()) throw Exception("cheque fora de edição");
    c->FieldByName("CODIGO_BANCO")->SetAsString(Copy(l, 1, 3));
    DBEdit1Exit(DBEdit1);
    c->FieldByName("CODIGO_AGENCIA")->SetAsString(Copy(l, 4, 4));
    c->FieldByName("NUMERO_CHEQUE")->SetAsString(Copy(l, 12, 6));
    c->FieldByName("NUMERO_CONTA")->SetAsString(Copy(l, 24, 6));
    c->FieldByName("CODIGO_BARRA")->SetAsString(l);
    // The line holds no due date, so the cursor goes to the first thing left to type.
    if (DBDateEdit1->Enabled() && DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
  } catch (const std::exception&) {
    MessageDlg("Erro na leitura do cheque!", mtError, {mbOK});
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(TObject*, const std::string& Str) {
  // A cheque passed through the reader while another window is in front, such as a lookup, is
  // ignored.
  if (Screen().ActiveForm() != this) return;
  LeLinha(Str);
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit(TObject*) {
  // Splits a line typed by hand or by a type "L" reader. Serial lines arrive through
  // ComDataPacket1Packet and do not depend on leaving the field.
  if (utiliza_leitor_cheque == 1 && !DBEdit4->ReadOnly && MainTable->State() == dsInsert &&
      !Trim(DBEdit4->Text()).empty())
    LeLinha(DBEdit4->Text());
  // Read after LeLinha, so it is the stored line without separators that is measured: 30
  // characters pass, 29 or 31 are refused, and an empty line passes because the code is optional
  // here.
  const std::string linha = MainTable->FieldByName("CODIGO_BARRA")->AsString();
  if (MainTable->State() == dsInsert && !linha.empty() && Length(linha) != 30)
    Recusa("Quantidade de caracteres inválida para o código de barras !", mtError, DBEdit4);
  // An enabled button means the field was opened just for this entry, so it is locked again. With
  // a type "L" reader the button is off and the field stays open.
  if (B_CodigoBarra->Enabled()) {
    DBEdit4->ReadOnly = true;
    DBEdit4->Color = clBtnFace;
  }
}

// Refreshes the bank's name from its code. Besides the field's exit it is called by the bank
// lookup and by LeLinha, and does nothing unless the row is being edited.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit(TObject*) {
  if (!MainTable->Editing()) return;
  MainTable->FieldByName("BANCO")->SetValue(BuscaValorCampo(
      "VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", MainTable->FieldByName("CODIGO_BANCO")->Value()));
}

// A cheque cannot fall due before today; today is accepted.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit1Exit(TObject*) {
  if (MainTable->State() != dsInsert) return;
  const Variant data = MainTable->FieldByName("VENCIMENTO_ORIGINAL")->Value();
  // DateOf drops the time of day: at noon on day 45000 the limit is 45000, not 45000.5, so a
  // cheque due on 45000 passes and 44999 is refused.
  if (!data.IsNull() && data.AsFloat() < DateOf(Now())) {
    MessageDlg("Data de vencimento não pode ser menor que a data atual!", mtError, {mbOK});
    if (DBDateEdit1->CanFocus()) DBDateEdit1->SetFocus();
    return;
  }
  // The due date starts out equal to the original one, and an empty date is copied as well. A
  // refused date returns earlier and leaves it untouched.
  MainTable->FieldByName("VENCIMENTO")->SetValue(data);
}

// Unlike the original date, this one is checked in any state, so also when an existing cheque is
// changed. It warns and returns the focus without altering the row.
void TF_Recebimento_Titulo_Cheque_Detalhe::DBDateEdit2Exit(TObject*) {
  const Variant data = MainTable->FieldByName("VENCIMENTO")->Value();
  if (!data.IsNull() && data.AsFloat() < DateOf(Now())) {
    MessageDlg("Data de vencimento não pode ser menor que a data atual!", mtError, {mbOK});
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  }
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick(TObject* Sender) {
  TF_DetailGrid2::B_GravaClick(Sender);
  // The label is not bound to the data, so it would go on showing the saved cheque's client.
  Label_Cliente->Caption = "";
}

void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  Label_Cliente->Caption = "";
  // The form may have been opened to change a cheque, with operacao at "A"; FormShow fills in
  // client and value only under "N".
  F_Recebimento_Titulo_Cheque->operacao = "N";
}

// The port lives while the cheque is on screen.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // The port is open only for a type "S" reader or after B_Porta, hence the test. The next
  // FormShow opens it again through ConfiguraLeitor.
  if (ComPort->Connected()) ComPort->Close();
}

}  // namespace vorta
