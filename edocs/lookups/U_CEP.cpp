/*
 * Finds a postal code through a web service, either directly by code in Consulta or through the
 * modal address search in Pesquisa, which passes the chosen row's code on to Consulta. The search
 * fills tblResultado, the grid shows it, and its current record is the choice. Consulta leaves the
 * answer in Dados and adds the city and the CEP to the local tables when they are absent. The
 * result codes are 0 for found, -1 for not found, 9 for a failure and -2 for a cancelled search;
 * ExecutaPesquisaCep turns them into messages.
 */
#include "edocs/lookups/U_CEP.h"

#include <algorithm>
#include <string>

#include "edocs/lookups/WS_CEP.h"
#include "frame/BotoesToolBar.h"
#include "frame/FonteDados.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Library.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Environment.h"
#include "platform/os/KeyStore.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Menus.h"
#include "platform/ui/NumEdit.h"

namespace vorta {

namespace {

constexpr const char* kChaveConfiguracao = "Software\\Corvella\\Vorta\\CEP";

const char* const kSqlCnpjEmpresa = R"sql(
SELECT E.CGC FROM VORTA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA
)sql";

// The city is matched by state and name as the service spells them; one stored under another
// spelling is not found, and SincronizaTabelas then inserts a new row.
const char* const kSqlCidade = R"sql(
SELECT ID_CIDADE FROM VORTA_FIN.CIDADE WHERE UF = :UF AND DESCRICAO = :DESCRICAO
)sql";

// The new sequence number fills both ID_CIDADE and CODIGO.
const char* const kSqlInsereCidade = R"sql(
INSERT INTO VORTA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)
VALUES (:ID_CIDADE, :ID_CIDADE, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE)
)sql";

const char* const kSqlCep = R"sql(
SELECT CEP FROM VORTA_FIN.CEP WHERE CEP = :CEP
)sql";

const char* const kSqlInsereCep = R"sql(
INSERT INTO VORTA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)
VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO)
)sql";

// "12345678" becomes "12345-678"; five characters or fewer come back unchanged. The input must not
// have its hyphen yet, or it would get a second one.
std::string Hifeniza(const std::string& cep) {
  return cep.size() > 5 ? cep.substr(0, 5) + "-" + cep.substr(5) : cep;
}

// An entry of the search, read by its label.
TEdit* Campo(TF_CEP* form, const char* nome, const char* rotulo) {
  // Skips the three letters "edt", so "edtBairro" gets the label "lblBairro"; a name passed here
  // needs such a prefix.
  auto* l = make<TLabel>(form, std::string("lbl") + (nome + 3), form);
  l->Caption = rotulo;
  TEdit* e = make<TEdit>(form, nome, form);
  l->FocusControl = e;
  return e;
}

// The search's limit, edited as a spin editor: a whole number of at least
// one. Letters and fractions the edit itself refuses; 0, a negative or
// nothing is refused here, as the edit is left and before a search, so that
// no limit that lists nothing reaches the service.
constexpr int kLimiteMinimo = 1;

// Returns the limit or throws, so a caller that goes on holds a value of at least 1.
int LimiteDaPesquisa(const TNumEdit& limite) {
  const double valor = limite.Value();
  if (valor < kLimiteMinimo)
    throw EConvertError("'" + Trim(limite.Text()) + "' não é um valor válido para o campo " +
                        LabelOrName(limite) + " (mínimo " + std::to_string(kLimiteMinimo) + ")");
  return static_cast<int>(valor);
}

}  // namespace

TF_CEP::TF_CEP(TComponent* owner) : TF_Single_Form5(owner) {
  Caption = "Pesquisa CEP";
  edtEnd = Campo(this, "edtEnd", "Endereço");
  edtBairro = Campo(this, "edtBairro", "Bairro");
  edtMunic = Campo(this, "edtMunic", "Município");
  edtUf = Campo(this, "edtUf", "UF");
  auto* lblLimite = make<TLabel>(this, "lblLimite", this);
  lblLimite->Caption = "Limitar ao máximo";
  spnLimite = make<TNumEdit>(this, "spnLimite", this);
  spnLimite->LimitaDecimais = true;
  lblLimite->FocusControl = spnLimite;
  spnLimite->SetValue(30);
  // Called for its exception only; the returned limit is not needed here.
  spnLimite->OnExit = [this](TObject*) { LimiteDaPesquisa(*spnLimite); };
  // The arrow keys step it, never under the least.
  spnLimite->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    // Other keys keep their normal effect in the edit.
    if (key != VK_UP && key != VK_DOWN) return;
    const double passo = key == VK_UP ? 1 : -1;
    // Marks the key as handled, so the edit does not act on the arrow as well.
    key = 0;
    // At 1 the down arrow computes 0 and max brings it back to 1.
    spnLimite->SetValue(std::max<double>(kLimiteMinimo, spnLimite->Value() + passo));
  };
  B_Localiza = BotaoToolBar(this, ToolBar1, "B_Localiza", "&Localizar", "Localizar");
  B_Localiza->OnClick = [this](TObject* s) { B_LocalizaClick(s); };
  B_OK = BotaoToolBar(this, ToolBar1, "B_OK", "&OK", "OK");
  B_OK->OnClick = [this](TObject* s) { B_OKClick(s); };
  B_Cancela = BotaoToolBar(this, ToolBar1, "B_Cancela", "&Cancela", "Cancela");
  B_Cancela->OnClick = [this](TObject* s) { B_CancelaClick(s); };
  // Leaving is cancelling here: one button for it, and Esc reads as it.
  B_Sair->Hide();
  Sair1->Caption = "Cancela";
  // The same from the keyboard: F3 searches, Enter chooses; Esc (the
  // base's leave item) cancels.
  Localizar1 = ItemMenu(this, PopupMenu3, "Localizar1", "&Localizar", "F3",
                        [this](TObject* s) { B_LocalizaClick(s); });
  OK1 = ItemMenu(this, PopupMenu3, "OK1", "OK", "Enter", [this](TObject* s) { B_OKClick(s); });

  // Has no fields and stays closed until the first search, which is why Pesquisa tests Active.
  tblResultado = make<TMemTable>(this, "tblResultado");
  dsResultado = FonteDe(this, "dsResultado", tblResultado);
  cxGrid1 = make<TcxGrid>(this, "cxGrid1", this);
  cxGrid1->Align = alClient;
  cxGrid1DBTableView1 = make<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
  cxGrid1DBTableView1->DataController.SetDataSource(dsResultado);
  cxGrid1->AddLevel(cxGrid1DBTableView1);
  // The field names must match the FieldDefs that B_LocalizaClick creates, since the columns are
  // bound to them by name.
  for (auto [campo, titulo] :
       {std::pair{"Cep", "CEP"}, std::pair{"Endereco", "Endereco"}, std::pair{"Bairro", "Bairro"},
        std::pair{"Municipio", "Municipio"}, std::pair{"Uf", "UF"}}) {
    TcxGridDBColumn* c = cxGrid1DBTableView1->CreateColumn(std::string("col") + campo);
    c->DataBinding.FieldName = campo;
    c->Caption = titulo;
    c->Options.Editing = false;
  }
  cxGrid1DBTableView1->OnDblClick = [this](TObject* s) { B_OKClick(s); };
}

TF_CEP::~TF_CEP() = default;

// The key is the MD5 of prefix, database name, CNPJ digits, code and suffix, joined in this order;
// another order or letter case gives a different key. The name is put in upper case here, unlike
// in InformacaoInstalacao, and a company without a row contributes no digits.
std::string TF_CEP::ChaveAcesso() {
  KeyStore ks;
  std::string banco = UpperCase(DataModule_Library->Database1->Params.Values("SERVER NAME"));
  auto cnpj = AbreQuery(kSqlCnpjEmpresa);
  std::string digitos = cnpj->IsEmpty() ? "" : SomenteNumeros(cnpj->Fields(0)->AsString());
  return MD5Hex(ks.ReadString(kChaveConfiguracao, "PrefixoChave", "") + banco.substr(0, 100) +
                digitos.substr(0, 100) + ks.ReadString(kChaveConfiguracao, "CodigoChave", "") +
                ks.ReadString(kChaveConfiguracao, "SufixoChave", ""));
}

std::string TF_CEP::InformacaoInstalacao() {
  TDatabase& db = *DataModule_Library->Database1;
  std::string banco = db.Params.Values("SERVER NAME");
  return "SR:" + banco + " CL:" + Environment::ComputerName() + " DB:" + banco +
         " U:" + Environment::GetEnv("USER") + " UC:" + UsuarioAtual();
}

void TF_CEP::Inicializa() { Dados = TDadosCEP{}; }

// Takes exactly nine characters with a hyphen after the fifth: "12345-678" goes on, "12345678"
// returns -1 and leaves the previous Dados in place. That the others are digits is not checked.
// Dados is cleared only after this test, so a later -1 from an empty answer comes with blank data.
int TF_CEP::Consulta(const std::string& pCEP) {
  if (Utf8ToUtf16(pCEP).size() != 9 || pCEP[5] != '-') return -1;
  Inicializa();
  int resultado = 9;
  // Covers the database work too: a failure in ChaveAcesso or SincronizaTabelas also ends as 9,
  // even if Dados is already filled.
  try {
    const std::string cep = SubstituiTexto(pCEP, "-", "");
    auto servico = GetISDMCep(false, "");
    CepStructArray lista = servico->ConsultaCep(ChaveAcesso(), cep, InformacaoInstalacao());
    if (lista.empty()) return -1;
    // Only the first entry of the answer is used.
    const CepStruct& c = lista.front();
    Dados.CodigoMunicipio = c.cod_munic;
    Dados.CEP = Hifeniza(c.cep);
    Dados.Endereco = c.endereco;
    Dados.UF = c.uf;
    Dados.Municipio = c.nome_munic;
    Dados.Bairro = c.bairro;
    // Comes before the result is set to 0, so a caller that gets 0 can rely on IDCidade.
    SincronizaTabelas();
    resultado = 0;
  } catch (const std::exception&) {
    // The caller tells the person the service could not answer.
    resultado = 9;
  }
  return resultado;
}

// The city is settled first because the CEP row stores its ID.
void TF_CEP::SincronizaTabelas() {
  auto cidade =
      AbreQuery(kSqlCidade, {{"UF", Variant(Dados.UF)}, {"DESCRICAO", Variant(Dados.Municipio)}});
  if (!cidade->IsEmpty()) {
    Dados.IDCidade = cidade->Fields(0)->AsFloat();
  } else {
    Dados.IDCidade = ProximoSequencial("VORTA_FIN.SQ_CIDADE");
    // A municipality code that is not a number is stored as 0 instead of failing the insert.
    ExecutaSQL(kSqlInsereCidade,
               {{"ID_CIDADE", Variant(Dados.IDCidade)},
                {"DESCRICAO", Variant(Dados.Municipio)},
                {"UF", Variant(Dados.UF)},
                {"CODIGO_MUNICIPIO_IBGE", Variant(StrToFloatDef(Dados.CodigoMunicipio, 0))}});
  }
  // A CEP already on file is left as it is, even when the service now gives another street or
  // district.
  if (AbreQuery(kSqlCep, {{"CEP", Variant(Dados.CEP)}})->IsEmpty())
    ExecutaSQL(kSqlInsereCep, {{"CEP", Variant(Dados.CEP)},
                               {"LOGRADOURO", Variant(Dados.Endereco)},
                               {"CODIGO_CIDADE", Variant(Dados.IDCidade)},
                               {"BAIRRO", Variant(Dados.Bairro)}});
}

// OK without a search, or after one that found nothing, gives -1. The chosen code is sent to the
// service again because the result table lacks the municipality code that Dados and a new city row
// need.
int TF_CEP::Pesquisa() {
  if (ShowModal() != mrOk) return -2;
  if (!tblResultado->Active() || tblResultado->IsEmpty()) return -1;
  return Consulta(tblResultado->FieldByName("Cep")->AsString());
}

void TF_CEP::B_LocalizaClick(TObject*) {
  // Read before the service is created, so a bad limit stops the search with its own message.
  const int limite = LimiteDaPesquisa(*spnLimite);
  auto servico = GetISDMCep(false, "");
  CepStructArray lista = servico->ConsultaEndereco(
      ChaveAcesso(), UpperCase(edtEnd->Text()), UpperCase(edtBairro->Text()),
      UpperCase(edtMunic->Text()), UpperCase(edtUf->Text()), limite, InformacaoInstalacao());
  // Closed only once the answer has arrived: a failing call leaves the earlier list on screen. The
  // fields are then defined afresh for every search.
  tblResultado->Close();
  tblResultado->FieldDefs.Clear();
  // Nine characters hold eight digits and the hyphen, the form Consulta demands of the chosen row.
  tblResultado->FieldDefs.Add("Cep", ftString, 9);
  tblResultado->FieldDefs.Add("Endereco", ftString, 100);
  tblResultado->FieldDefs.Add("Bairro", ftString, 100);
  tblResultado->FieldDefs.Add("Municipio", ftString, 100);
  tblResultado->FieldDefs.Add("Uf", ftString, 2);
  tblResultado->CreateDataSet();
  for (const CepStruct& c : lista) {
    tblResultado->Append();
    tblResultado->FieldByName("Cep")->SetAsString(Hifeniza(c.cep));
    tblResultado->FieldByName("Endereco")->SetAsString(c.endereco);
    tblResultado->FieldByName("Bairro")->SetAsString(c.bairro);
    tblResultado->FieldByName("Municipio")->SetAsString(c.nome_munic);
    tblResultado->FieldByName("Uf")->SetAsString(c.uf);
    tblResultado->Post();
  }
  // Appending leaves the cursor on the last row; going back makes the first one the choice if OK
  // is pressed at once.
  tblResultado->First();
  // Moves the keyboard to the list, so the arrows select a row and Enter takes it.
  cxGrid1->SetFocus();
}

// Closes without looking at the selection; Pesquisa judges it after ShowModal returns.
void TF_CEP::B_OKClick(TObject*) { SetModalResult(mrOk); }

void TF_CEP::B_CancelaClick(TObject*) { SetModalResult(mrCancel); }

void TF_CEP::Sair1Click(TObject* Sender) { B_CancelaClick(Sender); }

void ExecutaPesquisaCep() {
  auto* cep = make<TF_CEP>(ShellApplication(), "F_CEP");
  // Frees the form on every way out, but after the switch, so the reference to Dados below stays
  // valid while the message is shown.
  ScopeExit libera([cep] { cep->Free(); });
  switch (cep->Pesquisa()) {
    case 0: {
      const TDadosCEP& d = cep->Dados;
      MessageDlg(d.CEP + "\r" + d.Endereco + " " + d.Bairro + " " + d.Municipio + "-" + d.UF,
                 mtInformation, {mbOK});
      break;
    }
    case -1:
      MessageDlg("CEP não encontrado!", mtWarning, {mbOK});
      break;
    case 9:
      MessageDlg(
          "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.",
          mtWarning, {mbOK});
      break;
    // A cancelled search (-2) ends here without a message.
    default:
      break;
  }
}

}  // namespace vorta
