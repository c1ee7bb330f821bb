/*
 * Builds the dialog that collects what a freight document's payable and receivable titles need:
 * accounts, cost objects, collection kind, due dates and remarks. On showing, the fields are
 * filled from the company's parameters, then the document's cargo nature overrides and locks those
 * it defines, and the exit handlers run to add descriptions and check the accounts. A search fills
 * a field and runs the same exit as typing does. Under a unified chart the account also decides
 * whether its side's cost object is free, preset or barred. Confirming writes the values into the
 * owning list form, which reads them back along with the ok flag.
 */
#include "invoicing/U_Fretes_CTRC_Titulo.h"

#include <functional>

#include "frame/C_PesquisaGlobal2.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/ui/Keys.h"

namespace vorta {

TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo = nullptr;

namespace {

// The search statements. With a unified chart they narrow to the accounts
// of the company's chart and to the cost objects of the side's account;
// the search binds only what the clerk types, so the account and the
// company (read from the database) are written into the text.
const char* const kObjetos = R"sql(
SELECT /*PRG# 6758*/ CODIGO_OBJETO_CUSTO "Código", DESCRICAO "Descrição"
  FROM VORTA_GER.OBJETO_CUSTO
 WHERE ATIVO = 1
 ORDER BY 2
)sql";

// The columns must stay in the same order as in kObjetos, since either text goes to the same
// search with the code expected in column 1.
const char* const kObjetosDaConta = R"sql(
SELECT /*PRG# 6758*/ O.CODIGO_OBJETO_CUSTO "Código", O.DESCRICAO "Descrição"
  FROM VORTA_GER.OBJETO_CUSTO O, VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
 WHERE O.ATIVO = 1
   AND X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
   AND X.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL
 ORDER BY 2
)sql";

// Here the code is the second column, so the account searches ask for result 2 while the others
// ask for 1. The ATIVO and TIPO_EMPENHO_FINANCEIRO filters match the two conditions ConfereConta
// warns about, so a picked account has already met them, while a typed one has not.
const char* const kContas = R"sql(
SELECT /*PRG# 6758*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('R', 'I')
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
 ORDER BY 2
)sql";

// Accepts an account of the company itself or of a company that has it as a branch in FILIAL.
// Accounts with children are left out, so what can be picked is the lowest level of the chart. The
// company placeholder stands twice and both must be replaced.
const char* const kContasDoPlano = R"sql(
SELECT /*PRG# 6758*/ E.DESCRICAO "Descrição", E.CODIGO_EMPENHO "Código"
  FROM VORTA_GER.EMPENHO E, VORTA_GER.GRUPO_EMPENHO G, VORTA_FIS.CONTA_CONTABIL CC
 WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO
   AND G.TIPO IN ('R', 'I')
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND CC.CONTA = E.CODIGO_EMPENHO
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0
 ORDER BY 2
)sql";

const char* const kEspecies = R"sql(
select /*PRG# 6758*/ id_especie_cobranca "Código", descricao "Descrição"
  from vorta_fin.especie_cobranca
 order by 2
)sql";

// One row per company is expected. Two receivable accounts are read because FormShow chooses
// between them by the sender's region; EMPENHO_FRETE is the payable one.
const char* const kParametroReceber = R"sql(
SELECT /*PRG# 6758*/ OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE,
       EMPENHO_RECEBER_DE_FRETE, EMPENHO_RECEBER_FE_FRETE, EMPENHO_FRETE
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// These are inner joins: a document whose sender or recipient is missing, or has a state not in
// ESTADO, gives no row, and FormShow then presets no receivable account from the parameters.
const char* const kFreteCTRC = R"sql(
SELECT ER.CODIGO_REGIAO_UF REGIAO_REMETENTE,
       ED.CODIGO_REGIAO_UF REGIAO_DESTINATARIO
  FROM VORTA_PEC.FRETE_CTRC F, VORTA_VEN.ENTIDADE R,
       VORTA_VEN.ENTIDADE D, VORTA_MAT.ESTADO ER, VORTA_MAT.ESTADO ED
 WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC
   AND R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE
   AND D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO
   AND ER.UF = R.UF
   AND ED.UF = D.UF
)sql";

// The MAX stands for the account's cost object just when the count beside it is 1; with several
// linked objects it is an arbitrary pick, so read the count first. The company test is the same as
// in kContasDoPlano.
const char* const kContaContabil = R"sql(
SELECT /*PRG# 6758*/ NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
       (SELECT MAX(X.CODIGO_OBJETO_CUSTO) FROM VORTA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X
         WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,
       CC.CODIGO_CONTA_CONTABIL
  FROM VORTA_FIS.CONTA_CONTABIL CC
 WHERE CC.CONTA = :CONTA
   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F
                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
)sql";

// Accounts and cost objects set here win over the company parameters and lock their fields; a null
// column leaves the field to the clerk.
const char* const kNaturezaCarga = R"sql(
SELECT INCLUI_TITULO_PAGAR, CODIGO_EMPENHO_PAGAR,
       CODIGO_EMPENHO_RECEBER, OBJETO_CUSTO_PAGAR,
       OBJETO_CUSTO_RECEBER
  FROM VORTA_PEC.NATUREZA_CARGA
 WHERE ID_NATUREZA_CARGA = :ID_NATUREZA_CARGA
)sql";

// Reads the two flags without filtering on them, so that ConfereConta can tell the clerk which one
// fails.
const char* const kConta = R"sql(
SELECT /*PRG# 6758*/ ATIVO, TIPO_EMPENHO_FINANCEIRO
  FROM VORTA_GER.EMPENHO
 WHERE CODIGO_EMPENHO = :CODIGO
)sql";

// The tag repeats the PRG# number marked in the statements above.
TQuery* Consulta(TComponent* owner, const char* name, const std::string& sql) {
  TQuery* q = QueryDaTela(owner, name, sql);
  q->Tag = 6758;
  return q;
}

// A code read from the database as the edits show it; blank for none.
std::string Codigo(const Variant& v) { return v.IsNull() ? std::string() : NumeroSQL(v.AsFloat()); }

}  // namespace

// The owner must be the list form: the cast gives null for any other owner, and then FormShow
// fills nothing and B_OKClick hands nothing back.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(TComponent* owner) : TFilter(owner) {
  Caption = "Informações para o Título";
  Width = 520;
  Height = 399;
  lista_ = dynamic_cast<TF_Fretes_CTRC*>(owner);

  auto grupo = [this](const char* name, const char* caption) {
    auto* g = make<TGroupBox>(this, name, this);
    g->Caption = caption;
    return g;
  };
  // Binds a member function as the field's OnExit. Pesquisa calls that same OnExit after a pick,
  // so a field's checks belong in its exit.
  auto edit = [this](const char* name, TWinControl* parent,
                     void (TF_Fretes_CTRC_Titulo::*exit)(TObject*)) {
    auto* e = make<TEdit>(this, name, parent);
    if (exit) e->OnExit = [this, exit](TObject* s) { (this->*exit)(s); };
    return e;
  };
  auto rotulo = [this](const char* name, TWinControl* parent, const char* caption = "") {
    auto* l = make<TLabel>(this, name, parent);
    l->Caption = caption;
    return l;
  };
  auto botao = [this](const char* name, TWinControl* parent) {
    return make<TSpeedButton>(this, name, parent);
  };

  GroupBox_Pagar = grupo("GroupBox_Pagar", "Título a Pagar");
  rotulo("Label1", GroupBox_Pagar, "Objeto de Custo");
  Edit_ObjetoCusto =
      edit("Edit_ObjetoCusto", GroupBox_Pagar, &TF_Fretes_CTRC_Titulo::Edit_ObjetoCustoExit);
  Label_ObjetoCusto = rotulo("Label_ObjetoCusto", GroupBox_Pagar);
  SB_ObjetoCusto = botao("SB_ObjetoCusto", GroupBox_Pagar);
  rotulo("Label2", GroupBox_Pagar, "Observação");
  Memo_Observacao = make<TMemo>(this, "Memo_Observacao", GroupBox_Pagar);
  Memo_Observacao->MaxLength = 1024;
  Label_Vencimento = rotulo("Label_Vencimento", GroupBox_Pagar, "Vencimento");
  DateEdit_Vencimento = make<TcxDateEdit>(this, "DateEdit_Vencimento", GroupBox_Pagar);
  DateEdit_Vencimento->OnExit = [this](TObject* s) { DateEdit_VencimentoExit(s); };
  rotulo("Label3", GroupBox_Pagar, "Conta Contábil");
  Edit_Empenho = edit("Edit_Empenho", GroupBox_Pagar, &TF_Fretes_CTRC_Titulo::Edit_EmpenhoExit);
  Label_Empenho = rotulo("Label_Empenho", GroupBox_Pagar);
  SB_Empenho = botao("SB_Empenho", GroupBox_Pagar);

  GroupBox_Receber = grupo("GroupBox_Receber", "Título a Receber");
  rotulo("Label4", GroupBox_Receber, "Objeto de Custo");
  Edit_ObjetoCustoReceber = edit("Edit_ObjetoCustoReceber", GroupBox_Receber,
                                 &TF_Fretes_CTRC_Titulo::Edit_ObjetoCustoReceberExit);
  Label_ObjetoCustoReceber = rotulo("Label_ObjetoCustoReceber", GroupBox_Receber);
  SB_ObjetoCustoReceber = botao("SB_ObjetoCustoReceber", GroupBox_Receber);
  rotulo("Label5", GroupBox_Receber, "Espécie Cobrança");
  Edit_Especie = edit("Edit_Especie", GroupBox_Receber, &TF_Fretes_CTRC_Titulo::Edit_EspecieExit);
  Label_Especie = rotulo("Label_Especie", GroupBox_Receber);
  SB_Especie = botao("SB_Especie", GroupBox_Receber);
  rotulo("Label6", GroupBox_Receber, "Vencimento");
  DateEdit_VencimentoReceber =
      make<TcxDateEdit>(this, "DateEdit_VencimentoReceber", GroupBox_Receber);
  DateEdit_VencimentoReceber->OnExit = [this](TObject* s) { DateEdit_VencimentoExit(s); };
  rotulo("Label7", GroupBox_Receber, "Observação");
  Memo_ObservacaoReceber = make<TMemo>(this, "Memo_ObservacaoReceber", GroupBox_Receber);
  Memo_ObservacaoReceber->MaxLength = 1024;
  Label_ContaReceber = rotulo("Label_ContaReceber", GroupBox_Receber, "Empenho");
  Edit_EmpenhoReceber = edit("Edit_EmpenhoReceber", GroupBox_Receber,
                             &TF_Fretes_CTRC_Titulo::Edit_EmpenhoReceberExit);
  Label_EmpenhoReceber = rotulo("Label_EmpenhoReceber", GroupBox_Receber);
  SB_EmpenhoReceber = botao("SB_EmpenhoReceber", GroupBox_Receber);

  struct Busca {
    TSpeedButton* botao;
    TEdit* campo;
    std::string sql;
    int resultado, campoPadrao, operador;
  };
  // Returns a function rather than a text, because the statement depends on the account typed at
  // the moment of the click.
  auto objetosDaConta = [this](TEdit* conta, const char* lado) {
    return [this, conta, lado]() -> std::string {
      const std::string codigo = Trim(conta->Text());
      if (plano_contas_unificado == 0 || codigo.empty()) return kObjetos;
      // Q_ContaContabil is shared by both sides and may still hold the other side's account, so it
      // is reloaded for this one before being read.
      verifica_conta_contabil(lado, codigo);
      // The list is narrowed from two linked objects up: an account with 3 links offers those 3,
      // while one with 0 or 1 offers the active objects of kObjetos.
      if (Q_ContaContabil->IsEmpty() ||
          ValorOuZero(Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->Value()) <= 1)
        return kObjetos;
      return StringReplace(
          kObjetosDaConta, ":CODIGO_CONTA_CONTABIL",
          NumeroSQL(ValorOuZero(Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->Value())),
          true, false);
    };
  };
  // Evaluated at the click too, since plano_contas_unificado is not read until FormShow.
  auto contasDoPlano = [this]() -> std::string {
    if (plano_contas_unificado == 0 || !lista_) return kContas;
    return StringReplace(kContasDoPlano, ":CODIGO_EMPRESA", NumeroSQL(lista_->Empresa()), true,
                         false);
  };
  // Like Busca, but with a function that builds the statement at each click instead of a fixed
  // text.
  struct BuscaViva {
    TSpeedButton* botao;
    TEdit* campo;
    std::function<std::string()> sql;
    int resultado, campoPadrao, operador;
  };
  for (const BuscaViva& b :
       {BuscaViva{SB_ObjetoCusto, Edit_ObjetoCusto, objetosDaConta(Edit_Empenho, "P"), 1, 2, 2},
        BuscaViva{SB_ObjetoCustoReceber, Edit_ObjetoCustoReceber,
                  objetosDaConta(Edit_EmpenhoReceber, "R"), 1, 2, 2},
        BuscaViva{SB_Empenho, Edit_Empenho, contasDoPlano, 2, 2, 1},
        BuscaViva{SB_EmpenhoReceber, Edit_EmpenhoReceber, contasDoPlano, 2, 2, 1}}) {
    // The entry is captured by copy because the list being looped over is gone once the loop ends,
    // long before the click.
    b.botao->OnClick = [this, b](TObject*) {
      Pesquisa(b.campo, b.sql(), b.resultado, b.campoPadrao, b.operador);
    };
    b.campo->OnKeyDown = [botao = b.botao](TObject*, Word& key, TShiftState) {
      // F3 takes the button's own path, so both give the same search. Zeroing the key marks it as
      // handled.
      if (key == VK_F3) {
        key = 0;
        botao->Click();
      }
    };
  }
  // The collection kinds depend on neither account nor company, so their statement is fixed when
  // the form is built.
  for (const Busca& b : {Busca{SB_Especie, Edit_Especie, kEspecies, 1, 2, 2}}) {
    b.botao->OnClick = [this, b](TObject*) {
      Pesquisa(b.campo, b.sql, b.resultado, b.campoPadrao, b.operador);
    };
    b.campo->OnKeyDown = [botao = b.botao](TObject*, Word& key, TShiftState) {
      if (key == VK_F3) {
        key = 0;
        botao->Click();
      }
    };
  }

  // The search functions above reach Q_ContaContabil through the form when they run, so creating
  // the queries after them does no harm, as long as it happens before the form can be used.
  Q_Parametro_Receber = Consulta(this, "Q_Parametro_Receber", kParametroReceber);
  Q_FreteCTRC = Consulta(this, "Q_FreteCTRC", kFreteCTRC);
  Q_ContaContabil = Consulta(this, "Q_ContaContabil", kContaContabil);
  Q_NaturezaCarga = Consulta(this, "Q_NaturezaCarga", kNaturezaCarga);
}

// The global is cleared just when it still points here, so destroying one dialog does not drop the
// pointer to another.
TF_Fretes_CTRC_Titulo::~TF_Fretes_CTRC_Titulo() {
  if (F_Fretes_CTRC_Titulo == this) F_Fretes_CTRC_Titulo = nullptr;
}

// The order matters: parameters first, cargo nature second so that it overrides them, then the
// exits, which need the chart setting and the fixed flags, and last the layout.
void TF_Fretes_CTRC_Titulo::FormShow(TObject* Sender) {
  TFilter::FormShow(Sender);
  // Reset ahead of the early return, so a dialog closed without the OK button is not taken for a
  // confirmed one from an earlier showing.
  ok = false;
  plano_contas_unificado =
      static_cast<int>(ValorOuZero(ValorConfiguracao("plano_contas_unificado")));
  Label_ContaReceber->Caption = plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho";
  if (!lista_) return;
  TQuery* fretes = lista_->Q_Fretes;

  Q_Parametro_Receber->Close();
  Q_Parametro_Receber->ParamByName("CODIGO_EMPRESA").SetAsFloat(lista_->Empresa());
  Q_Parametro_Receber->Open();
  // Without a parameter row this whole block is skipped, the receivable due date included, and the
  // fields keep what they held.
  if (!Q_Parametro_Receber->IsEmpty()) {
    Edit_ObjetoCustoReceber->SetText(
        Codigo(Q_Parametro_Receber->FieldByName("OBJETO_CUSTO_RECEBER_FRETE")->Value()));
    Edit_Especie->SetText(
        Codigo(Q_Parametro_Receber->FieldByName("ESPECIE_COBRANCA_FRETE")->Value()));
    DateEdit_VencimentoReceber->SetText(DateToStr(lista_->vencimento_receber));
    Edit_Empenho->SetText(Codigo(Q_Parametro_Receber->FieldByName("EMPENHO_FRETE")->Value()));
    Q_FreteCTRC->Close();
    Q_FreteCTRC->ParamByName("ID_FRETE_CTRC")
        .SetValue(fretes->FieldByName("ID_FRETE_CTRC")->Value());
    Q_FreteCTRC->Open();
    if (!Q_FreteCTRC->IsEmpty()) {
      // The sender's region alone decides: "DE" takes EMPENHO_RECEBER_DE_FRETE, and any other
      // value takes EMPENHO_RECEBER_FE_FRETE.
      const bool de = Q_FreteCTRC->FieldByName("REGIAO_REMETENTE")->AsString() == "DE";
      Edit_EmpenhoReceber->SetText(
          Codigo(Q_Parametro_Receber
                     ->FieldByName(de ? "EMPENHO_RECEBER_DE_FRETE" : "EMPENHO_RECEBER_FE_FRETE")
                     ->Value()));
    }
  }

  Q_NaturezaCarga->Close();
  Q_NaturezaCarga->ParamByName("ID_NATUREZA_CARGA")
      .SetValue(fretes->FieldByName("ID_NATUREZA_CARGA")->Value());
  Q_NaturezaCarga->Open();
  // With no row for the nature this gives an empty Variant, which Fixa treats as nothing to fix.
  auto natureza = [this](const char* campo) {
    return Q_NaturezaCarga->IsEmpty() ? Variant() : Q_NaturezaCarga->FieldByName(campo)->Value();
  };
  Fixa(Edit_Empenho, SB_Empenho, natureza("CODIGO_EMPENHO_PAGAR"));
  // The result is kept because verifica_conta_contabil must not clear or replace a cost object the
  // nature has fixed. It has to be set before the account exits run below.
  objetoPagarFixo_ = Fixa(Edit_ObjetoCusto, SB_ObjetoCusto, natureza("OBJETO_CUSTO_PAGAR"));
  Fixa(Edit_EmpenhoReceber, SB_EmpenhoReceber, natureza("CODIGO_EMPENHO_RECEBER"));
  objetoReceberFixo_ =
      Fixa(Edit_ObjetoCustoReceber, SB_ObjetoCustoReceber, natureza("OBJETO_CUSTO_RECEBER"));

  // Setting a text does not run the exit, so the exits are called by hand to fill the
  // descriptions. The two account exits may also change the cost objects and show a warning while
  // the dialog is opening.
  Edit_ObjetoCustoExit(this);
  Edit_ObjetoCustoReceberExit(this);
  Edit_EspecieExit(this);
  Edit_EmpenhoReceberExit(this);
  Edit_EmpenhoExit(this);

  const bool configurado = lista_->TitulosConfigurados();
  const bool coligada = lista_->Coligada();
  // When neither condition holds, the visibility and height are left as they were, apart from the
  // test on Terceiros below.
  if (configurado || coligada) {
    const bool incluiPagar = ValorOuZero(natureza("INCLUI_TITULO_PAGAR")) == 1;
    GroupBox_Pagar->SetVisible(incluiPagar);
    Height = incluiPagar ? 399 : 242;
    // An affiliated document without configured titles needs no due date and no receivable side:
    // the payable group stays as "Nota de Entrada". The height set just above is replaced, so with
    // INCLUI_TITULO_PAGAR at 1 it goes from 399 to 242.
    if (!configurado) {
      GroupBox_Receber->SetVisible(false);
      Label_Vencimento->SetVisible(false);
      DateEdit_Vencimento->SetVisible(false);
      GroupBox_Pagar->Caption = "Nota de Entrada";
      Height = 242;
    } else {
      GroupBox_Receber->SetVisible(true);
      Label_Vencimento->SetVisible(true);
      DateEdit_Vencimento->SetVisible(true);
      DateEdit_Vencimento->SetText(DateToStr(lista_->vencimento_pagar));
      GroupBox_Pagar->Caption = "Título a Pagar";
    }
  }
  // Tested last so that it overrides the layout chosen above: the receivable group alone is shown,
  // whatever the nature says about a payable title.
  if (lista_->Terceiros()) {
    GroupBox_Pagar->SetVisible(false);
    GroupBox_Receber->SetVisible(true);
    Height = 239;
  }
}

// Handles both directions, locking a field that has a value and unlocking one that has none, so a
// later showing for another document does not inherit the lock. An unfixed field keeps its text,
// which may come from the parameters. Returns whether the field was fixed.
bool TF_Fretes_CTRC_Titulo::Fixa(TEdit* campo, TSpeedButton* botao, const Variant& valor) {
  const bool fixo = !valor.IsNull() && !Codigo(valor).empty();
  if (fixo) campo->SetText(Codigo(valor));
  campo->SetEnabled(!fixo);
  campo->Color = fixo ? clBtnFace : clWindow;
  botao->SetEnabled(!fixo);
  return fixo;
}

// Loads the account's row into Q_ContaContabil and sets up the cost object of the side, "P" for
// payable and otherwise receivable. Callers reach it under a unified chart with a non-blank
// account.
void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(const std::string& Lado,
                                                    const std::string& Conta) {
  Q_ContaContabil->Close();
  // Text that is not a number is looked up as account 0 instead of raising an error.
  Q_ContaContabil->ParamByName("CONTA").SetAsFloat(StrToFloatDef(Conta, 0));
  Q_ContaContabil->ParamByName("CODIGO_EMPRESA").SetAsFloat(lista_ ? lista_->Empresa() : 0);
  Q_ContaContabil->Open();
  const bool pagar = Lado == "P";
  // The query is already open at this point, so the object search can read its counts even when
  // the field is fixed and left alone. An unknown account changes nothing either.
  if ((pagar ? objetoPagarFixo_ : objetoReceberFixo_) || Q_ContaContabil->IsEmpty()) return;
  TEdit* objeto = pagar ? Edit_ObjetoCusto : Edit_ObjetoCustoReceber;
  TLabel* descricao = pagar ? Label_ObjetoCusto : Label_ObjetoCustoReceber;
  TSpeedButton* botao = pagar ? SB_ObjetoCusto : SB_ObjetoCustoReceber;
  const double centro = ValorOuZero(Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->Value());
  const double objetos = ValorOuZero(Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->Value());
  // Three outcomes: cost centre 1 with 1 linked object presets that object and locks the field;
  // cost centre 1 with 3 objects, or with none, leaves the choice open; cost centre 0 clears the
  // object and locks the field, however many objects are linked.
  if (centro == 1 && objetos == 1) {
    const Variant codigo = Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
    objeto->SetText(Codigo(codigo));
    descricao->Caption =
        BuscaValorCampo("VORTA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", codigo)
            .AsString();
    // ReadOnly is used here, apart from the Enabled state that Fixa controls, so the clerk can
    // still enter the field and copy its value.
    objeto->ReadOnly = true;
    botao->SetEnabled(false);
  } else if (centro != 0) {
    objeto->ReadOnly = false;
    botao->SetEnabled(true);
  } else {
    // The description is cleared with the code, as setting the text does not run the exit that
    // would do it.
    objeto->SetText("");
    descricao->Caption = "";
    objeto->ReadOnly = true;
    botao->SetEnabled(false);
  }
}

// A null result means nothing was chosen, and the field keeps its old code. Otherwise the exit is
// run by hand, since setting the text does not trigger it, and it brings the description and the
// account checks.
void TF_Fretes_CTRC_Titulo::Pesquisa(TEdit* campo, const std::string& sql, int resultado,
                                     int campoPadrao, int operadorPadrao) {
  const Variant escolhido =
      PesquisaGlobal2(sql, resultado, pgWordSearch, operadorPadrao, campoPadrao);
  if (escolhido.IsNull()) return;
  campo->SetText(Codigo(escolhido));
  if (campo->OnExit) campo->OnExit(campo);
}

// A code with no description found is wiped from the field along with its label, so after this
// call the field holds either a code that was found or nothing. ConfereConta relies on that.
void TF_Fretes_CTRC_Titulo::DescricaoCodigo(TEdit* campo, TLabel* rotulo, const char* tabela,
                                            const char* chave) {
  const std::string codigo = Trim(campo->Text());
  if (codigo.empty()) {
    rotulo->Caption = "";
    return;
  }
  const Variant descricao = BuscaValorCampo(tabela, "DESCRICAO", chave, Variant(codigo));
  if (descricao.IsNull()) {
    campo->SetText("");
    rotulo->Caption = "";
    return;
  }
  rotulo->Caption = descricao.AsString();
}

void TF_Fretes_CTRC_Titulo::Edit_ObjetoCustoExit(TObject*) {
  DescricaoCodigo(Edit_ObjetoCusto, Label_ObjetoCusto, "VORTA_GER.OBJETO_CUSTO",
                  "CODIGO_OBJETO_CUSTO");
}

void TF_Fretes_CTRC_Titulo::Edit_ObjetoCustoReceberExit(TObject*) {
  DescricaoCodigo(Edit_ObjetoCustoReceber, Label_ObjetoCustoReceber, "VORTA_GER.OBJETO_CUSTO",
                  "CODIGO_OBJETO_CUSTO");
}

void TF_Fretes_CTRC_Titulo::Edit_EspecieExit(TObject*) {
  DescricaoCodigo(Edit_Especie, Label_Especie, "VORTA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA");
}

void TF_Fretes_CTRC_Titulo::ConfereConta(TEdit* campo, TLabel* rotulo, bool focaliza) {
  DescricaoCodigo(campo, rotulo, "VORTA_GER.EMPENHO", "CODIGO_EMPENHO");
  // Read again after the lookup, which may have emptied the field; blank and unknown codes both
  // stop here without a warning.
  const std::string codigo = Trim(campo->Text());
  if (codigo.empty()) return;
  // The field itself tells which side is being checked, so a further account field would need its
  // own case here.
  if (plano_contas_unificado != 0)
    verifica_conta_contabil(campo == Edit_Empenho ? "P" : "R", codigo);
  auto conta = AbreQuery(kConta, {{"CODIGO", Variant(codigo)}});
  if (conta->IsEmpty()) return;
  const bool unificado = plano_contas_unificado != 0;
  std::string aviso;
  // One warning at most: an account that is both inactive and not financial is reported as
  // inactive. The code stays in the field.
  if (ValorOuZero(conta->FieldByName("ATIVO")->Value()) == 0)
    aviso = unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!";
  else if (ValorOuZero(conta->FieldByName("TIPO_EMPENHO_FINANCEIRO")->Value()) == 0)
    aviso = unificado ? "Conta Contábil não ativada para Financeiro!!"
                      : "Empenho não ativado para Financeiro!!";
  if (aviso.empty()) return;
  MessageDlg(aviso, mtWarning, {mbOK});
  // A hidden or disabled field cannot take the focus and trying would raise an error, which
  // matters because FormShow calls this while the form is opening and may have locked the field.
  if (focaliza && campo->CanFocus()) campo->SetFocus();
}

void TF_Fretes_CTRC_Titulo::Edit_EmpenhoExit(TObject*) {
  ConfereConta(Edit_Empenho, Label_Empenho, Edit_Empenho->CanFocus());
}

void TF_Fretes_CTRC_Titulo::Edit_EmpenhoReceberExit(TObject*) {
  ConfereConta(Edit_EmpenhoReceber, Label_EmpenhoReceber, true);
}

// Both due date fields share this handler, so the field to act on comes from Sender. Blank or
// unreadable text passes without a message and is handed over as 0.0 by B_OKClick.
void TF_Fretes_CTRC_Titulo::DateEdit_VencimentoExit(TObject* Sender) {
  auto* campo = dynamic_cast<TcxDateEdit*>(Sender);
  if (!campo) return;
  TDateTime data;
  if (!TryStrToDate(campo->Text(), data)) return;
  if (DataHoraServidor().Value > data.Value) {
    MessageDlg("Data Inválida para o Vencimento", mtInformation, {mbOK});
    if (campo->CanFocus()) campo->SetFocus();
  }
}

// Copies the fields of both groups, hidden ones too, so the list has to decide by its own
// conditions which values apply. Codes go over as trimmed text, empty when blank.
void TF_Fretes_CTRC_Titulo::B_OKClick(TObject* Sender) {
  if (lista_) {
    // A date that cannot be read becomes 0.0, the mark for no date: an empty field gives 0.0, not
    // today.
    auto data = [](TcxDateEdit* e) {
      TDateTime d;
      return TryStrToDate(e->Text(), d) ? d : TDateTime(0.0);
    };
    lista_->objeto_custo = Trim(Edit_ObjetoCusto->Text());
    lista_->observacao = Memo_Observacao->Text();
    lista_->observacao_receber = Memo_ObservacaoReceber->Text();
    lista_->vencimento_pagar = data(DateEdit_Vencimento);
    lista_->objeto_custo_receber = Trim(Edit_ObjetoCustoReceber->Text());
    lista_->especie_cobranca_receber = Trim(Edit_Especie->Text());
    lista_->vencimento_receber = data(DateEdit_VencimentoReceber);
    lista_->empenho_receber = Trim(Edit_EmpenhoReceber->Text());
    lista_->empenho_pagar = Trim(Edit_Empenho->Text());
  }
  // Set before the base handler, so the flag is already right when the base acts on the
  // confirmation.
  ok = true;
  TFilter::B_OKClick(Sender);
}

void TF_Fretes_CTRC_Titulo::B_CancelaClick(TObject* Sender) {
  ok = false;
  TFilter::B_CancelaClick(Sender);
}

}  // namespace vorta
