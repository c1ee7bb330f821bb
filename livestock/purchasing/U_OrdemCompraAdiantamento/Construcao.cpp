// The advance form's controls, bound to the order detail's current advance:
// payment, kind and deduction, title species, cost account and paying
// company, and the payee with his account.
#include "finance/payables/AberturaTituloPagar.h"
#include "frame/BotoesToolBar.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraAdiantamento.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"

namespace vorta {

// Null until set elsewhere. The destructor clears it only when it still points at the form being
// destroyed.
TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento = nullptr;

namespace {

// The advance's title on the payables: the supplier and the local company
// come from the order and stay as they are.
class TTitulosPagarDoAdiantamento : public TTitulosPagarAdiantamento {
 public:
  explicit TTitulosPagarDoAdiantamento(TComponent* owner) : abertura_(owner) {}
  // The opened title's fields come from Campos unchanged; only the two locks are added here, and
  // the result of the opening is handed straight back to the caller.
  Variant NovoTitulo(const std::vector<std::pair<std::string, Variant>>& Campos) override {
    TOpcoesTituloPagar opcoes;
    opcoes.FornecedorTravado = true;
    opcoes.LocalSomenteLeitura = true;
    return abertura_.NovoTitulo(Campos, opcoes);
  }
  bool AlteraTitulo(const Variant& Chave) override { return abertura_.AlteraTitulo(Chave, {}); }

 private:
  TAberturaTituloPagar abertura_;
};

}  // namespace

// The form gets its payables access through this replaceable function, so its own code needs only
// the abstract TTitulosPagarAdiantamento. The caller owns the object it returns, while the
// component passed in is only handed on as owner.
TCriaTitulosPagar TF_OrdemCompraAdiantamento::CriaTitulosPagar = [](TComponent* owner) {
  return std::unique_ptr<TTitulosPagarAdiantamento>(new TTitulosPagarDoAdiantamento(owner));
};

namespace {

// The title species the user may use.
const char* const kSqlEspeciesDoUsuario = R"sql(
SELECT /*PRG# 3357*/ E.SEQUENCIAL_ESPECIE_TITULO, E.DESCRICAO
  FROM VORTA_FIN.ESPECIE_TITULO E
 WHERE EXISTS (SELECT 1 FROM VORTA_FIN.ESPECIE_TITULO_USUARIO U
                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO
                  AND U.USUARIO = :USUARIO)
 ORDER BY E.DESCRICAO
)sql";

}  // namespace

// Builds every control in code and binds it to the advance of the detail found by Detalhe().
// Nothing is opened or read here, so the form can be built before there is an advance to show.
TF_OrdemCompraAdiantamento::TF_OrdemCompraAdiantamento(TComponent* owner) : TF_DetailGrid5(owner) {
  using Tela = TF_OrdemCompraAdiantamento;
  Caption = "Adiantamentos";
  Width = 620;
  Height = 460;
  TF_OrdemCompraDetalhe* d = Detalhe();
  // Without a detail ds stays null and the controls are bound to no source. Adiantamento() has no
  // such fallback, so saving, printing and editing need a detail.
  TDataSource* ds = d ? d->DS_Adiantamento : nullptr;

  B_Imprimir = BotaoPlano(this, ToolBar1, "B_Imprimir", "&Imprimir", &Tela::B_ImprimirClick);

  // Turns a member function into a click handler. The closure keeps the form's pointer, so a
  // button made here must not outlive the form.
  auto botao = [this](const char* nome, TWinControl* pai, const char* dica,
                      void (Tela::*h)(TObject*)) {
    TSpeedButton* b = Botao(this, nome, pai, "", dica);
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  // Makes an upper-case edit bound to one field of the advance. The label is named after the edit,
  // so DBEditValor gets lblDBEditValor; an empty rotulo makes no label, for edits whose label is
  // created separately.
  auto campo = [this, ds](const char* nome, TWinControl* pai, const char* field,
                          const char* rotulo) {
    if (*rotulo) Rotulo(this, std::string("lbl") + nome, pai, rotulo);
    TDBEdit* e = CampoDB(this, nome, pai, ds, field);
    e->CharCase = ecUpperCase;
    return e;
  };
  // Captions and stored values are paired by position, so both lists need the same length and
  // order. In the account kind below, "Conta Poupança" is the second caption and is stored as "2".
  auto opcoes = [this, ds](const char* nome, TWinControl* pai, const char* field,
                           const char* titulo, std::initializer_list<std::string> itens,
                           std::initializer_list<std::string> valores) {
    auto* r = make<TcxDBRadioGroup>(this, nome, pai);
    r->Caption = titulo;
    r->Items.SetItems(itens);
    r->Values.SetItems(valores);
    r->bind(ds, field);
    return r;
  };

  TPanel* Panel1 = Painel(this, "Panel1", this, alTop);
  Label1 = Rotulo(this, "Label1", Panel1, "Data Pagamento");
  DBEdit1 = make<TcxDBDateEdit>(this, "DBEdit1", Panel1);
  DBEdit1->bind(ds, "Data Pagamento");
  DBEditValor = campo("DBEditValor", Panel1, "Valor", "Valor");
  Rotulo(this, "lblTipo", Panel1, "Tipo");
  DBComboBoxTipo = make<TDBComboBox>(this, "DBComboBoxTipo", Panel1);
  // The item's text itself is what goes into the field Tipo, so rewording an item changes what is
  // stored from then on and no longer matches advances saved before.
  DBComboBoxTipo->Items.SetItems(
      {"COMPRA", "ICMS COMPRA", "FRETE", "ICMS FRETE", "TAXA", "GTA", "OUTROS"});
  DBComboBoxTipo->bind(ds, "Tipo");
  DBComboBoxTipo->OnExit = [this](TObject* s) { DBComboBoxTipoExit(s); };
  DBCheckBoxDeduzir = make<TcxDBCheckBox>(this, "DBCheckBoxDeduzir", Panel1);
  DBCheckBoxDeduzir->Caption = "Deduzir do Acerto Final";
  DBCheckBoxDeduzir->bind(ds, "DEDUZ_ACERTO_FINAL");

  Q_EspecieTitulo = QueryDaTela(this, "Q_EspecieTitulo", kSqlEspeciesDoUsuario);
  DS_EspecieTitulo = FonteDe(this, "DS_EspecieTitulo", Q_EspecieTitulo);
  Rotulo(this, "lblEspecieTitulo", Panel1, "Espécie do Título");
  // Only the list side is set: the lookup is not bound to ds, so choosing a species does not by
  // itself write to the advance. The receipt reads the choice from the control's text.
  DBLookupEspecieTitulo = make<TDBLookupComboBox>(this, "DBLookupEspecieTitulo", Panel1);
  DBLookupEspecieTitulo->ListSource = DS_EspecieTitulo;
  DBLookupEspecieTitulo->KeyField = "SEQUENCIAL_ESPECIE_TITULO";
  DBLookupEspecieTitulo->ListField = "DESCRICAO";

  lblEmpenho = Rotulo(this, "lblEmpenho", Panel1, "Empenho");
  DBEdit6 = campo("DBEdit6", Panel1, "CODIGO_EMPENHO", "");
  DBEdit6->OnExit = [this](TObject* s) { DBEdit6Exit(s); };
  SpeedButton1 = botao("SpeedButton1", Panel1, "Pesquisa Empenho", &Tela::SpeedButton1Click);
  LigaF3(DBEdit6, SpeedButton1);
  DBTextEmpenho = TextoDB(this, "DBTextEmpenho", Panel1, ds, "DESCRICAO_EMPENHO");
  Rotulo(this, "lblEmpresa", Panel1, "Empresa");
  Rotulo(this, "lblLocal", Panel1, "Local");
  DBEdit7 = campo("DBEdit7", Panel1, "CODIGO_EMPRESA_LOCAL", "");
  DBEdit7->OnExit = [this](TObject* s) { DBEdit7Exit(s); };
  SpeedButton2 = botao("SpeedButton2", Panel1, "Pesquisa Empresa", &Tela::SpeedButton2Click);
  LigaF3(DBEdit7, SpeedButton2);
  DBTextEmpresa = TextoDB(this, "DBTextEmpresa", Panel1, ds, "RAZAO_SOCIAL_EMPRESA");

  GroupBox1 = Grupo(this, "GroupBox1", this, "Favorecido");
  DBEdit2 = campo("DBEdit2", GroupBox1, "Favorecido", "Nome");
  DBEdit3 = campo("DBEdit3", GroupBox1, "Banco", "Banco");
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
  SpeedButton12 = botao("SpeedButton12", GroupBox1, "Pesquisa Bancos", &Tela::SpeedButton12Click);
  LigaF3(DBEdit3, SpeedButton12);
  DBTextBanco = TextoDB(this, "DBTextBanco", GroupBox1, ds, "Nome Banco");
  SpeedButton3 = botao("SpeedButton3", GroupBox1, "Pesquisa Bancos", &Tela::SpeedButton3Click);
  DBEdit4 = campo("DBEdit4", GroupBox1, "Agência", "Agência");
  DBEditDigitoAgencia = campo("DBEditDigitoAgencia", GroupBox1, "DIGITO_AGENCIA", "Dígito");
  DBEdit5 = campo("DBEdit5", GroupBox1, "Conta Corrente", "Conta");
  DBEditDigitoConta = campo("DBEditDigitoConta", GroupBox1, "DIGITO_CONTA_CORRENTE", "Dígito");
  DBRadioGroupTipoConta = opcoes("DBRadioGroupTipoConta", GroupBox1, "TIPO_CONTA", "Tipo",
                                 {"Conta Corrente", "Conta Poupança"}, {"1", "2"});
  // Made apart and kept in a member so that the form can reach it later; edtCnpjCpf therefore gets
  // an empty label text.
  Label14 = Rotulo(this, "Label14", GroupBox1, "CNPJ/CPF");
  edtCnpjCpf = campo("edtCnpjCpf", GroupBox1, "CNPJ_CPF_FAVORECIDO", "");
  rdgTipoFavorecido = opcoes("rdgTipoFavorecido", GroupBox1, "TIPO_PESSOA_FAVORECIDO",
                             "Tipo Favorecido", {"Pessoa Jurídica", "Pessoa Física"}, {"J", "F"});
  rdgTipoFavorecido->OnClick = [this](TObject* s) { rdgTipoFavorecidoClick(s); };
  // A plain check box, not bound to the advance: its state lives only in the form. B_GravaClick
  // reads it to decide whether the payee's account is also written to the supplier's record.
  ChkBxIncluirContaCorrenteEntidade =
      make<TCheckBox>(this, "ChkBxIncluirContaCorrenteEntidade", GroupBox1);
  ChkBxIncluirContaCorrenteEntidade->Caption = "Atualizar Conta no Cadastro do Fornecedor";

  // Lays out the receipt only. Its handlers read the controls when the report prints, so by then
  // all the controls they use must exist.
  MontaRecibo();
}

// The test matters when a second form has taken over the global: destroying the first must not
// clear the pointer to the second.
TF_OrdemCompraAdiantamento::~TF_OrdemCompraAdiantamento() {
  if (F_OrdemCompraAdiantamento == this) F_OrdemCompraAdiantamento = nullptr;
}

void TF_OrdemCompraAdiantamento::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  FirstTabField = DBEdit1;
}

// The owner comes first, so a form created by a particular detail works on that detail even if the
// global points at another. With any other owner, or none, the global is used, and it may be null.
TF_OrdemCompraDetalhe* TF_OrdemCompraAdiantamento::Detalhe() const {
  if (auto* d = dynamic_cast<TF_OrdemCompraDetalhe*>(Owner())) return d;
  return F_OrdemCompraDetalhe;
}

TQuery* TF_OrdemCompraAdiantamento::Adiantamento() const { return Detalhe()->Q_Adiantamento; }

// The order is taken from the global order form, not from the owner, so F_OrdemCompra must exist
// while this form is in use.
TQuery* TF_OrdemCompraAdiantamento::Ordem() const { return F_OrdemCompra->MainTable; }

// Opens the advance for editing only if it is not already being edited or inserted, so a new,
// unsaved advance stays an insert.
void TF_OrdemCompraAdiantamento::EditaAdiantamento() {
  TQuery* a = Adiantamento();
  if (a->State() != dsEdit && a->State() != dsInsert) a->Edit();
}

}  // namespace vorta
