/*
 * Asks for up to four filters and copies the company's matching discount entries into the order
 * open in the detail screen. Each filter is a code box with a search button and a description
 * label, and a code of 0 stands for no restriction. Leaving a box looks its code up and refreshes
 * the label, and a code picked in the search goes down the same path. Confirming counts the
 * matching entries, asks the clerk and inserts them one by one, each committed on its own. The
 * order and the company are read from the detail's current row, so the detail must exist and stand
 * on the order.
 */
#include "livestock/purchasing/U_OrdemCompraDetalheInsereTabelaDesconto.h"

#include <cmath>

#include "frame/BotoesToolBar.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTextoNumero.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// Set by the detail's include button before the dialog is shown, and emptied both there and in the
// destructor.
TF_OrdemCompraDetalheInsereTabelaDesconto* F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;

namespace {

// The number is shown with two digits before the name: company 7 reads " 07 - " and its name, the
// leading blank being the place TO_CHAR keeps for the sign.
const char* const kSqlEmpresaDesconto = R"sql(
SELECT /*PRG# 8968*/ CODIGO_EMPRESA, TO_CHAR(CODIGO_EMPRESA,'09')||' - '||RAZAO_SOCIAL RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The company's entries matching the filters (0 matches any) that the
// order does not hold yet.
const char* const kSqlConsulta = R"sql(
SELECT /*PRG# 8968*/ T.*
  FROM VORTA_PEC.TABELA_DESCONTO T, VORTA_PEC.CLASSIFICACAO_PESAGEM C
 WHERE T.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND C.ID_CLASSIFICACAO_PESAGEM = T.ID_CLASSIFICACAO_PESAGEM
   AND (:ID_ESPECIE_GADO = 0 OR C.ID_ESPECIE_GADO = :ID_ESPECIE_GADO)
   AND (:ID_CLASSIFICACAO_PESAGEM = 0 OR T.ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM)
   AND (:ID_TIPIFICACAO_GADO = 0 OR T.ID_TIPIFICACAO_GADO = :ID_TIPIFICACAO_GADO)
   AND (:ID_QUALIDADE_CARCACA = 0 OR T.ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA)
   AND NOT EXISTS (SELECT 1 FROM VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO O
                    WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                      AND O.ID_TABELA_DESCONTO = T.ID_TABELA_DESCONTO)
 ORDER BY T.CODIGO_EMPRESA, C.ID_ESPECIE_GADO, T.ID_CLASSIFICACAO_PESAGEM,
          T.ID_TIPIFICACAO_GADO, T.ID_QUALIDADE_CARCACA
)sql";

// One entry copied into the order, committed at once.
const char* const kSqlInsere = R"sql(
BEGIN
  INSERT /*PRG# 8968*/ INTO VORTA_PEC.ORDEM_COMPRA_TABELA_DESCONTO
    (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO,
     DATA_CRIACAO, USUARIO_CRIACAO)
  VALUES
    (VORTA_PEC.SQ_ORDEM_COMPRA_TABELA_DESCONT.NEXTVAL, :ID_TABELA_DESCONTO,
     :ID_ORDEM_COMPRA_GADO, :PERCENTUAL_DESCONTO, SYSDATE, USER);
  COMMIT;
END;
)sql";

// The searches name their columns "Código" and "Descrição". PesquisaFiltro passes "Descrição" on
// as a column name, so the alias must be the same in each of them.
const char* const kPesquisaEspecie = R"sql(
SELECT /*PRG# 8968*/ ID_ESPECIE_GADO "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.ESPECIE_GADO
)sql";

// The company's weight classes of a species; of every species for 0.
const char* const kPesquisaClassificacao = R"sql(
SELECT /*PRG# 8968*/ ID_CLASSIFICACAO_PESAGEM "Código", DESCRICAO "Descrição",
       PESO_INICIAL "Peso Inicial", PESO_FINAL "Peso Final"
  FROM VORTA_PEC.CLASSIFICACAO_PESAGEM
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (:ID_ESPECIE_GADO = 0 OR ID_ESPECIE_GADO = :ID_ESPECIE_GADO)
)sql";

// Takes no parameters: the typings are offered whole, whatever species was chosen.
const char* const kPesquisaTipificacao = R"sql(
SELECT /*PRG# 8968*/ ID_TIPIFICACAO_GADO "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.TIPIFICACAO_GADO
)sql";

// Also without parameters, and under the same two aliases.
const char* const kPesquisaQualidade = R"sql(
SELECT /*PRG# 8968*/ ID_QUALIDADE_CARCACA "Código", DESCRICAO "Descrição"
  FROM VORTA_PEC.QUALIDADE_CARCACA
)sql";

// Shown beside a filter that still holds its initial 0.
constexpr const char* kTodas = "< Todas >";

}  // namespace

// Builds the toolbar, the four filters and the two queries. The filters are created in a loop and
// their handlers attached after it, once the members those handlers use have been filled in.
TF_OrdemCompraDetalheInsereTabelaDesconto::TF_OrdemCompraDetalheInsereTabelaDesconto(
    TComponent* owner)
    : TF_Single_Form5(owner) {
  Caption = "Ordem Compra Inserir Tabela Desconto";
  btnConfirma = BotaoToolBar(this, ToolBar1, "btnConfirma", "&Confirma", "Confirma");
  btnConfirma->OnClick = [this](TObject* s) { btnConfirmaClick(s); };

  Panel1 = Painel(this, "Panel1", this, alClient);
  Rotulo(this, "lblEmpresa", Panel1, "Empresa");
  txtEmpresa = Rotulo(this, "txtEmpresa", Panel1, "");
  // Holds the addresses of the form's members, so one loop can create the controls of each filter
  // and store them in the right fields.
  struct Filtro {
    TEdit** Campo;
    TSpeedButton** Botao;
    TLabel** Rotulo;
    const char* Nome;
    const char* Titulo;
  };
  for (const Filtro& f :
       {Filtro{&nedtEspecie, &btnEspecie, &txtEspecie, "Especie", "Espécie"},
        Filtro{&nedtClassificacao, &btnClassificacao, &txtClassificacao, "Classificacao",
               "Classificação"},
        Filtro{&nedtTipificacao, &btnTipificacao, &txtTipificacao, "Tipificacao", "Tipificação"},
        Filtro{&nedtQualidade, &btnQualidade, &txtQualidade, "Qualidade", "Qualidade"}}) {
    // The controls are named by prefix: for "Especie" they are lblEspecie, nedtEspecie, btnEspecie
    // and txtEspecie.
    const std::string nome = f.Nome;
    Rotulo(this, "lbl" + nome, Panel1, f.Titulo);
    *f.Campo = make<TEdit>(this, "nedt" + nome, Panel1);
    (*f.Campo)->SetText("0");
    *f.Botao = Botao(this, "btn" + nome, Panel1, "", "Pesquisa Acessores");
    *f.Rotulo = Rotulo(this, "txt" + nome, Panel1, kTodas);
    LigaF3(*f.Campo, *f.Botao);
  }
  // Each box is tied to the table and key that give its description; SaiFiltro does the same work
  // for all four.
  nedtEspecie->OnExit = [this](TObject*) {
    SaiFiltro(nedtEspecie, txtEspecie, "VORTA_PEC.ESPECIE_GADO", "ID_ESPECIE_GADO");
  };
  nedtClassificacao->OnExit = [this](TObject*) {
    SaiFiltro(nedtClassificacao, txtClassificacao, "VORTA_PEC.CLASSIFICACAO_PESAGEM",
              "ID_CLASSIFICACAO_PESAGEM");
  };
  nedtTipificacao->OnExit = [this](TObject*) {
    SaiFiltro(nedtTipificacao, txtTipificacao, "VORTA_PEC.TIPIFICACAO_GADO", "ID_TIPIFICACAO_GADO");
  };
  nedtQualidade->OnExit = [this](TObject*) {
    SaiFiltro(nedtQualidade, txtQualidade, "VORTA_PEC.QUALIDADE_CARCACA", "ID_QUALIDADE_CARCACA");
  };
  btnEspecie->OnClick = [this](TObject* s) { btnEspecieClick(s); };
  btnClassificacao->OnClick = [this](TObject* s) { btnClassificacaoClick(s); };
  btnTipificacao->OnClick = [this](TObject* s) { btnTipificacaoClick(s); };
  btnQualidade->OnClick = [this](TObject* s) { btnQualidadeClick(s); };

  pnlProgresso = Painel(this, "pnlProgresso", this, alBottom);
  barraDeProgresso = make<TProgressBar>(this, "barraDeProgresso", pnlProgresso);

  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresaDesconto);
  // A computed column, so its type and width are given explicitly.
  Q_Empresa->SetFieldType("RAZAO_SOCIAL", ftString, 120);
  Q_Consulta = QueryDaTela(this, "Q_Consulta", kSqlConsulta);
}

// Empties the global only if it still points to this form, so a dialog created in the meantime
// keeps its pointer.
TF_OrdemCompraDetalheInsereTabelaDesconto::~TF_OrdemCompraDetalheInsereTabelaDesconto() {
  if (F_OrdemCompraDetalheInsereTabelaDesconto == this)
    F_OrdemCompraDetalheInsereTabelaDesconto = nullptr;
}

// Read from the detail on each call, not stored at creation, so it follows the row the detail
// stands on.
Variant TF_OrdemCompraDetalheInsereTabelaDesconto::Ordem() const {
  return F_OrdemCompraDetalhe->MainTable->FieldByName("Número Ordem Compra")->AsVariant();
}

Variant TF_OrdemCompraDetalheInsereTabelaDesconto::Empresa() const {
  return F_OrdemCompraDetalhe->MainTable->FieldByName("EMPRESA")->AsVariant();
}

// Turns what was typed into a usable code: decimals are cut off and negatives count as 0, meaning
// no filter. So 12.7 gives 12, and both 0.5 and -3 give 0.
double TF_OrdemCompraDetalheInsereTabelaDesconto::ValorFiltro(TEdit* Campo) {
  const double valor = std::trunc(ValorDigitadoNaCaixa(Campo, 0));
  return valor > 0 ? valor : 0;
}

// The company is looked up on each showing, after the base form's own work, and an unknown one
// leaves the label empty instead of failing.
void TF_OrdemCompraDetalheInsereTabelaDesconto::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  if (nedtEspecie->CanFocus()) nedtEspecie->SetFocus();
  Q_Empresa->Close();
  Q_Empresa->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  Q_Empresa->Open();
  txtEmpresa->Caption =
      Q_Empresa->IsEmpty() ? std::string() : Q_Empresa->FieldByName("RAZAO_SOCIAL")->AsString();
  barraDeProgresso->Position = 0;
}

// Run on leaving a box and after a search. A code of 0 is labelled as all, a known code gets its
// description.
void TF_OrdemCompraDetalheInsereTabelaDesconto::SaiFiltro(TEdit* Campo, TLabel* Rotulo,
                                                          const char* Tabela, const char* Chave) {
  const double valor = ValorFiltro(Campo);
  if (valor <= 0) {
    Rotulo->Caption = "< Todas > ";
    return;
  }
  const Variant descricao = BuscaValorCampo(Tabela, "DESCRICAO", Chave, Variant(valor));
  // An unknown code empties the label and takes the focus back to the box. The code itself stays
  // there, so the clerk can correct it.
  if (descricao.IsNull()) {
    Rotulo->Caption = "";
    if (Campo->CanFocus()) Campo->SetFocus();
    return;
  }
  Rotulo->Caption = descricao.AsString();
}

// Common part of the four searches: opens the search with the given SQL and puts the chosen code
// in the box. Cancelling leaves the old code and label as they are.
void TF_OrdemCompraDetalheInsereTabelaDesconto::PesquisaFiltro(
    TSpeedButton* Botao, TEdit* Campo, const char* SQL,
    const std::vector<std::pair<std::string, Variant>>& Params) {
  if (!Botao->Enabled()) return;
  if (Campo->CanFocus()) Campo->SetFocus();
  const Variant codigo = F_PesquisaGlobal5->Open(SQL, 1, "Descrição", pgWordSearch, 3, 2, Params);
  if (codigo.IsNull()) return;
  Campo->SetText(codigo.AsString());
  // Setting the text from code does not make the box lose focus, so its exit handler is called
  // here; without it the label would still describe the previous code.
  if (Campo->OnExit) Campo->OnExit(Campo);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnEspecieClick(TObject*) {
  PesquisaFiltro(btnEspecie, nedtEspecie, kPesquisaEspecie);
}

// The only search that depends on another filter: it lists the weight classes of the company for
// the species typed.
void TF_OrdemCompraDetalheInsereTabelaDesconto::btnClassificacaoClick(TObject*) {
  if (!btnClassificacao->Enabled()) return;
  // An emptied box is refused, but the initial "0" is accepted and lists the classes of every
  // species.
  if (Trim(nedtEspecie->Text()).empty()) {
    MessageDlg("É necessário informar a Espécie Gado!", mtWarning, {mbOK}, 0);
    if (nedtEspecie->CanFocus()) nedtEspecie->SetFocus();
    return;
  }
  PesquisaFiltro(
      btnClassificacao, nedtClassificacao, kPesquisaClassificacao,
      {{"CODIGO_EMPRESA", Empresa()}, {"ID_ESPECIE_GADO", Variant(ValorFiltro(nedtEspecie))}});
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnTipificacaoClick(TObject*) {
  PesquisaFiltro(btnTipificacao, nedtTipificacao, kPesquisaTipificacao);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnQualidadeClick(TObject*) {
  PesquisaFiltro(btnQualidade, nedtQualidade, kPesquisaQualidade);
}

void TF_OrdemCompraDetalheInsereTabelaDesconto::btnConfirmaClick(TObject*) {
  // Read once, so the query and all inserts of this run work on the same order.
  const Variant ordem = Ordem();
  Q_Consulta->Close();
  Q_Consulta->ParamByName("CODIGO_EMPRESA").SetValue(Empresa());
  // Filters left at 0 switch their condition off in the query. With species 3 and the rest at 0,
  // all entries of species 3 that the order lacks are found.
  Q_Consulta->ParamByName("ID_ESPECIE_GADO").SetAsFloat(ValorFiltro(nedtEspecie));
  Q_Consulta->ParamByName("ID_CLASSIFICACAO_PESAGEM").SetAsFloat(ValorFiltro(nedtClassificacao));
  Q_Consulta->ParamByName("ID_TIPIFICACAO_GADO").SetAsFloat(ValorFiltro(nedtTipificacao));
  Q_Consulta->ParamByName("ID_QUALIDADE_CARCACA").SetAsFloat(ValorFiltro(nedtQualidade));
  Q_Consulta->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem);
  Q_Consulta->Open();
  const int registros = Q_Consulta->RecordCount();
  // Nothing to copy, either because no entry matches or because the order already has them all.
  // The dialog stays open for other filters.
  if (registros == 0) {
    MessageDlg("Não existem registros a serem gerado(s).", mtWarning, {mbOK}, 0);
    return;
  }
  // The clerk sees the number of entries before anything is written; a no leaves the filters as
  // they were.
  if (MessageDlg("Existem " + std::to_string(registros) +
                     " registro(s) a ser(em) gerados. Deseja continuar?",
                 mtConfirmation, mbYesNo) != mrYes)
    return;
  barraDeProgresso->Min = 0;
  // One step of the bar for each entry, so it is full when the last one is stored.
  barraDeProgresso->Max = registros;
  barraDeProgresso->Position = 0;
  for (Q_Consulta->First(); !Q_Consulta->Eof(); Q_Consulta->Next()) {
    // The percentage is copied from the company's entry, which lets the order's copy be changed
    // later without touching the company's table.
    ExecutaSQL(
        kSqlInsere,
        {{"ID_TABELA_DESCONTO", Q_Consulta->FieldByName("ID_TABELA_DESCONTO")->AsVariant()},
         {"ID_ORDEM_COMPRA_GADO", ordem},
         {"PERCENTUAL_DESCONTO", Q_Consulta->FieldByName("PERCENTUAL_DESCONTO")->AsVariant()}});
    ++barraDeProgresso->Position;
  }
  // Reached only when every entry went in. If an insert fails, the dialog stays open with the
  // earlier entries already committed, and confirming again finds just those the order still
  // lacks.
  Close();
}

}  // namespace vorta
