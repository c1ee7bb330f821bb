/*
 * Maintains price releases: a price granted to a client for one product of a price table, listed
 * per company. The list form hands its MainTable to the detail dialog, which inserts, edits or
 * deletes in it; the table's events then fill defaults, run the checks and copy the displayed
 * columns to the stored ones. The free functions hold the rules on payment conditions, on how far
 * a user may lower a price and on what the price table charges. Choosing a company reloads both
 * the list and the parameters, and these decide whether a table number is looked up within that
 * company alone.
 */
#include "orders/U_LiberacaoPreco.h"

#include <cmath>

#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "orders/U_LiberacaoPrecoDetalhe.h"
#include "orders/U_LiberacaoPrecoProduto.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

// The destructor clears this pointer only if it still refers to the form being destroyed, so
// another instance registered meanwhile is kept.
TF_LiberacaoPreco* F_LiberacaoPreco = nullptr;

namespace {

// Lets the rules below treat a NULL column as zero. Where NULL and zero mean different things, as
// with the quantity limits of a price table, the code tests IsNull first.
double ValorOuZero(const TField* f) { return f->IsNull() ? 0 : ValorOuZero(f->Value()); }

const char* const kClienteInativo =
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
const char* const kAgenteInativo =
    "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

// The releases of one company with their names, as the list and the
// dialog show them.
const char* const kLiberacoes =
    R"sql(
SELECT /*PRG#295*/ L.CODIGO_CLIENTE, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE,
       EC.CPF_CNPJ CGC_CLIENTE, EC.FANTASIA "Cliente", EC.NOME RAZAO_SOCIAL_CLIENTE,
       L.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO "Produto",
       L.CODIGO_REPRESENTANTE, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
       ER.NOME RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA "Representante",
       L.DATA_VENCIMENTO "Data", L.PRECO_ANTERIOR "Preço Anterior",
       L.PRECO_LIBERADO "Preço Liberado", L.ID_LIBERACAO_PRECO, L.CODIGO_EMPRESA,
       L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO, T.NUMERO_TABELA "Número Tabela",
       T.DESCRICAO "Tabela Preço", L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO "Condição Pagamento",
       L.USUARIO "Usuário Liberação", L.PRECO_CUSTO_ANTERIOR, L.PRECO_CUSTO_LIBERADO,
       L.ALTERA_PRECO_CUSTO, NVL(L.VENDA_LIBERADA, 1) VENDA_LIBERADA,
       L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO,
       NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA, L.REDE,
       L.SEQUENCIAL_ITEM_PEDIDO, L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.DATA_VENCIMENTO
  FROM VORTA_VEN.LIBERACAO_PRECO L, VORTA_VEN.TABELA_PRECO T, VORTA_FIN.CLIENTE C,
       VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE EC, VORTA_VEN.ENTIDADE ER,
       VORTA_VEN.PRODUTO P, VORTA_VEN.CONDICAO_PAGAMENTO CP
 WHERE T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
   AND C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
   AND R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
   AND EC.ID_ENTIDADE = C.ID_ENTIDADE
   AND ER.ID_ENTIDADE = R.ID_ENTIDADE
   AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = L.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

}  // namespace

// ---- shared rules ---------------------------------------------------------------------

const char* const kCondicoesPermitidas =
    R"sql(
SELECT DISTINCT CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.CODIGO_CONDICAO_PAGAMENTO,
       CP.DESCRICAO
  FROM VORTA_FIN.CLIENTE C, VORTA_FIN.CONDICAO_SITUACAO S,
       VORTA_VEN.CONDICAO_PAGAMENTO CP, VORTA_VEN.TABELA_PRECO T
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE
   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = S.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND T.SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO
   AND (T.TIPO_PRECO = 'UN'
        OR (T.TIPO_PRECO = 'CA' AND EXISTS (SELECT 1 FROM VORTA_VEN.TABELA_PRECO_CONDICAO TC
             WHERE TC.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
               AND TC.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO))
        OR (T.TIPO_PRECO = 'CO' AND EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_PRECO IP
             WHERE IP.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO
               AND IP.SEQUENCIAL_CONDICAO_PAGAMENTO = CP.SEQUENCIAL_CONDICAO_PAGAMENTO)))
)sql";

// Wraps the list of permitted conditions, so this test and the list follow one rule. The client's
// situation must admit the condition; a table of type UN then asks nothing more, CA needs a row in
// TABELA_PRECO_CONDICAO, CO needs an item priced for the condition, and any other type permits
// none. A NULL condition reaches this function as 0 and passes only if a condition with key 0 is
// permitted.
bool CondicaoPermitida(double Cliente, double Tabela, double Condicao) {
  auto q = AbreQuery(std::string("SELECT 1 FROM (") + kCondicoesPermitidas +
                         ") WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO",
                     {{"CODIGO_CLIENTE", Variant(Cliente)},
                      {"SEQUENCIAL_TABELA_PRECO", Variant(Tabela)},
                      {"CONDICAO", Variant(Condicao)}});
  return !q->IsEmpty();
}

// A user without an employee row, or with the column NULL or zero, has no permission.
bool PermitePrecoForaFaixa() {
  auto q = AbreQuery(
      R"sql(
SELECT PERMITE_PREC_FORA_FX_LIBERACAO FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = TRIM(USER)
)sql");
  return !q->IsEmpty() && ValorOuZero(q->FieldByName("PERMITE_PREC_FORA_FX_LIBERACAO")) != 0;
}

// Judges a price cut against the ranges of the logged-in user. From 50.00 to 45.00 the cut is 10
// percent and 5.00 in value. PrecoAnterior is the divisor and must not be zero; the caller here
// asks only when the old price exceeds the released one. On refusal the user has already been told
// why, so the caller needs no message of its own.
TFaixaLiberacao VerificaFaixaLiberacao(double PrecoAnterior, double PrecoLiberado) {
  const double percentual = Arredonda(2, (PrecoAnterior - PrecoLiberado) / PrecoAnterior * 100);
  const double valor = Arredonda(2, PrecoAnterior - PrecoLiberado);
  auto faixas = AbreQuery(
      R"sql(
SELECT F.PERCENTUAL_MINIMO, F.PERCENTUAL_MAXIMO, F.TIPO_FAIXA
  FROM VORTA_VEN.FAIXA_LIBERACAO_PRECO F, VORTA_VEN.FAIXA_LIBERACAO_PRECO_USER U
 WHERE U.ID_FAIXA_LIBERACAO_PRECO = F.ID_FAIXA_LIBERACAO_PRECO
   AND TRIM(U.USUARIO) = TRIM(USER)
 ORDER BY F.PERCENTUAL_MINIMO
)sql");
  // A user with no range at all can still release through the personal permission, but then the
  // result says the price lies outside the range.
  if (faixas->IsEmpty()) {
    if (PermitePrecoForaFaixa()) return TFaixaLiberacao::ForaComPermissao;
    MessageDlg("Usuário não tem permissão para liberação de preço.", mtWarning, {mbOK});
    return TFaixaLiberacao::Recusada;
  }
  std::string tipo;
  for (faixas->First(); !faixas->Eof(); faixas->Next()) {
    tipo = faixas->FieldByName("TIPO_FAIXA")->AsString();
    // Type V compares the cut in money, any other type the percentage; both are held against the
    // same two columns. With the cut from 50.00 to 45.00, a V range of 0 to 4 fails on 5.00, while
    // a percentage range of 0 to 10 accepts it, since both limits are inclusive.
    const double comparado = tipo == "V" ? valor : percentual;
    if (ValorOuZero(faixas->FieldByName("PERCENTUAL_MINIMO")) <= comparado &&
        comparado <= ValorOuZero(faixas->FieldByName("PERCENTUAL_MAXIMO")))
      return TFaixaLiberacao::Dentro;
  }
  // Reached only when no range matched. tipo still holds the type of the last range read, the one
  // with the highest minimum, and that decides whether the message shows the price or the
  // percentage.
  if (PermitePrecoForaFaixa()) return TFaixaLiberacao::ForaComPermissao;
  MessageDlg("Usuário não tem permissão de liberação de preço de " +
                 (tipo == "V" ? FormatFloat("R$ ##,###,##0.0000", PrecoLiberado)
                              : FloatToStr(percentual) + "%"),
             mtWarning, {mbOK});
  return TFaixaLiberacao::Recusada;
}

// Works out what the price table charges for a product under a payment condition and quantity.
// Returns nullopt when the table does not carry the product. The left join keeps the product when
// the condition has no row of its own, and NVL then makes surcharge, precision and discount limit
// zero, so the price stays unadjusted.
std::optional<TPrecoTabelaLiberacao> PrecoTabelaLiberacao(double Tabela, double Produto,
                                                          double Condicao, double Quantidade) {
  auto q = AbreQuery(
      R"sql(
SELECT V.*, NVL(C.ACRESCIMO, 0) ACRESCIMO_CONDICAO, NVL(C.PRECISAO, 0) PRECISAO_CONDICAO,
       NVL(C.LIMITE_DESCONTO, 0) LIMITE_DESCONTO_CONDICAO
  FROM VORTA_VEN.V_TABELA_PRECO_VARIACAO V
  LEFT JOIN VORTA_VEN.TABELA_PRECO_CONDICAO C
    ON C.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO
   AND C.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO
 WHERE V.SEQUENCIAL_TABELA_PRECO = :TABELA
   AND V.SEQUENCIAL_PRODUTO = :PRODUTO
)sql",
      {{"CONDICAO", Variant(Condicao)},
       {"TABELA", Variant(Tabela)},
       {"PRODUTO", Variant(Produto)}});
  if (q->IsEmpty()) return std::nullopt;
  auto campo = [&q](const std::string& nome) { return ValorOuZero(q->FieldByName(nome)); };
  const double preco = campo("PRECO");
  // With discount permitted, a price of 200 and a DESCONTO of 10 give 180. The quantity ranges
  // below build on this value.
  const double descontado =
      campo("PERMITE_DESCONTO") == 1 ? preco - preco * campo("DESCONTO") / 100 : preco;
  double base = preco;
  if (campo("VARIACAO_UNIDADE_VENDIDA") == 1) {
    // The column of the first range carries no number, while the others end in 2 to 6.
    auto valorFaixa = [&](int k) {
      return campo(k == 1 ? "VLR_DESCONTO_FAIXA" : "VLR_DESCONTO_FAIXA" + std::to_string(k));
    };
    // The sixth range is the starting assumption and stands only if the loop finds no earlier one,
    // that is, when all six limits are filled and the quantity exceeds the fifth.
    base = descontado + valorFaixa(6);
    for (int k = 1; k <= 5; ++k) {
      TField* faixa = q->FieldByName("FAIXA" + std::to_string(k));
      // Takes the first range whose limit covers the quantity, or the last one defined when the
      // next limit is NULL. With limits 10 and 50 and the rest NULL, 10 falls in range 1, 30 in
      // range 2, and 80 also in range 2 because FAIXA3 is empty. The limits must therefore be
      // filled in rising order without gaps.
      if ((!faixa->IsNull() && Quantidade <= ValorOuZero(faixa)) ||
          q->FieldByName("FAIXA" + std::to_string(k + 1))->IsNull()) {
        base = descontado + valorFaixa(k);
        break;
      }
    }
  }
  // Surcharge and discount limit are both taken from base, not one from the result of the other,
  // and each is rounded on its own. A base of 100 with a surcharge of 5 and a limit of 10 gives
  // 100 + 5 - 10 = 95; chaining them would give 94.50.
  const int precisao = static_cast<int>(campo("PRECISAO_CONDICAO"));
  double tabela = base;
  if (campo("ACRESCIMO_CONDICAO") != 0)
    tabela += Arredonda(precisao, base * campo("ACRESCIMO_CONDICAO") / 100);
  if (campo("LIMITE_DESCONTO_CONDICAO") != 0)
    tabela -= Arredonda(precisao, base * campo("LIMITE_DESCONTO_CONDICAO") / 100);
  // VENDA_LIBERADA is passed on as a raw Variant, so the caller can still tell NULL from zero.
  return TPrecoTabelaLiberacao{tabela, campo("PRECO_CUSTO"),
                               q->FieldByName("VENDA_LIBERADA")->Value()};
}

// ---- the list -------------------------------------------------------------------------

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent* owner) : TF_EntryGrid5(owner) {
  Caption = "Liberação de Preço";
  Width = 800;
  Height = 480;
  B_Filtro->SetVisible(false);
  Filtro1->Visible = false;
  // The three buttons share one handler, which tells them apart by Sender.
  B_Novo->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Altera->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Exclui->OnClick = [this](TObject* s) { B_NovoClick(s); };
  B_Planilha = make<TSpeedButton>(this, "B_Planilha", ToolBar1);
  B_Planilha->Caption = "Planilha de Liberação";
  B_Planilha->OnClick = [this](TObject* s) { B_PlanilhaClick(s); };

  // kLiberacoes ends inside its WHERE clause, so an ordering or a further condition can be
  // appended directly. The newest expiry date comes first, and the highest key first among equal
  // dates.
  MainTable->SQL.SetText(std::string(R"sql(SELECT * FROM()sql") + kLiberacoes +
                         " ORDER BY L.DATA_VENCIMENTO DESC, L.ID_LIBERACAO_PRECO DESC)");
  // The releasing user is the session's; the statements the clerk's record
  // feeds never carry it.
  UPD_MainTable->SQL(TUpdateKind::ukInsert)
      .SetText(
          R"sql(
INSERT /*PRG#295*/ INTO VORTA_VEN.LIBERACAO_PRECO
  (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE,
   SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO,
   PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO, ALTERA_COMISSAO,
   PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA,
   LIBERADO_PRECO_FORA_ALCADA, PESO_MINIMO_LIBERACAO, REDE, SEQUENCIAL_ITEM_PEDIDO,
   USUARIO)
VALUES
  (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE,
   :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO,
   :PRECO_ANTERIOR, :PRECO_LIBERADO, :DATA_VENCIMENTO, :COMISSAO, :ALTERA_COMISSAO,
   :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA,
   :LIBERADO_PRECO_FORA_ALCADA, :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO,
   USER)
)sql");
  // The row is found by the key value it had when read. The client, product and price table of a
  // stored release are not rewritten.
  UPD_MainTable->SQL(TUpdateKind::ukModify)
      .SetText(
          R"sql(
UPDATE /*PRG#295*/ VORTA_VEN.LIBERACAO_PRECO
   SET PRECO_LIBERADO = :PRECO_LIBERADO, PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO,
       ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO, ALTERA_COMISSAO = :ALTERA_COMISSAO,
       COMISSAO = :COMISSAO, VENDA_LIBERADA = :VENDA_LIBERADA,
       LIBERADO_PRECO_FORA_ALCADA = :LIBERADO_PRECO_FORA_ALCADA,
       PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO, REDE = :REDE
 WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO
)sql");
  UPD_MainTable->SQL(TUpdateKind::ukDelete)
      .SetText(
          R"sql(
DELETE /*PRG#295*/ FROM VORTA_VEN.LIBERACAO_PRECO
 WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO
)sql");
  MainTable->AfterInsert = [this](TDataSet& ds) { MainTableAfterInsert(ds); };
  // The statements bind plain names: the shown columns are copied to their
  // stored twins once the checks have let the release through.
  MainTable->BeforePost = [this](TDataSet& ds) {
    MainTableBeforePost(ds);
    for (const auto& [mostrado, gravado] :
         std::initializer_list<std::pair<const char*, const char*>>{
             {"Preço Anterior", "PRECO_ANTERIOR"},
             {"Preço Liberado", "PRECO_LIBERADO"},
             {"Data", "DATA_VENCIMENTO"}})
      ds.FieldByName(gravado)->SetValue(ds.FieldByName(mostrado)->Value());
  };
  // Runs at each opening, and B_LocalizaClick reopens the table on every reload. Prices show four
  // decimals, so 12.5 appears as 12.5000.
  MainTable->AfterOpen = [this](TDataSet& ds) {
    MainTableAfterOpen(ds);
    for (const char* f :
         {"Preço Anterior", "Preço Liberado", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
      ds.FieldByName(f)->DisplayFormat = "##,###,##0.0000";
    ds.FieldByName("COMISSAO")->DisplayFormat = "##,###,##0.00";
  };

  // Lists only companies the database function permits. The label starts with the zero-padded
  // code, so sorting by it puts company 3 before company 12.
  Q_Empresa = QueryDaTela(this, "Q_Empresa",
                          R"sql(
SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL
  FROM VORTA_FIS.EMPRESA E
 WHERE VORTA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
 ORDER BY 2
)sql");
  DS_Empresa = FonteDe(this, "DS_Empresa", Q_Empresa);
  Q_Parametros = QueryDaTela(this, "Q_Parametros",
                             R"sql(
SELECT TABELA_PRECO_DESCENTRALIZADA FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql");
  Q_PermissaoUsuario = QueryDaTela(this, "Q_PermissaoUsuario",
                                   R"sql(
SELECT PERMITE_PREC_FORA_FX_LIBERACAO FROM VORTA_RH.FUNCIONARIO
 WHERE USERNAME = TRIM(USER)
)sql");
  // Joins the price table again because kLiberacoes does not return CANCELADO, and a cancelled
  // table must not be proposed for a new release. The quoted "Data" is the alias given inside the
  // wrapped query.
  Q_UltimaLiberacao = QueryDaTela(
      this, "Q_UltimaLiberacao",
      std::string("SELECT L.* FROM(") + kLiberacoes +
          ") L, VORTA_VEN.TABELA_PRECO T\n WHERE T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO\n   AND NVL(T.CANCELADO, 0) <> 1\n ORDER BY L.\"Data\" DESC, L.ID_LIBERACAO_PRECO DESC");

  Panel_Empresa = make<TPanel>(this, "Panel_Empresa", this);
  Panel_Empresa->Align = alTop;
  DBLookupComboBox1 = make<TDBLookupComboBox>(this, "DBLookupComboBox1", Panel_Empresa);
  DBLookupComboBox1->ListSource = DS_Empresa;
  DBLookupComboBox1->KeyField = "CODIGO_EMPRESA";
  DBLookupComboBox1->ListField = "RAZAO_SOCIAL";
  DBLookupComboBox1->OnCloseUp = [this](TObject* s) { DBLookupComboBox1CloseUp(s); };

  DBGrid1 = make<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->Align = alClient;
  DBGrid1->ReadOnly = true;
  DBGrid1->SetDataSource(DS_MainTable);
  // Fields are bound by the quoted aliases of kLiberacoes; a renamed alias must be changed here
  // and in the event handlers too.
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"Data", "Data"},
           {"Cliente", "Cliente"},
           {"Produto", "Produto"},
           {"Preço Anterior", "Anterior"},
           {"Preço Liberado", "Liberado"},
           {"Representante", "Representante"}})
    DBGrid1->AddColumn(campo)->Title.Caption = titulo;
  // The grid is neither the new nor the delete button, so a double click opens the selected
  // release for editing.
  DBGrid1->OnDblClick = [this](TObject* s) { B_NovoClick(s); };
  DBGrid1->OnTitleClick = [this](TColumn* c) { CliqueTitulo(c); };
  Grid = DBGrid1;
}

TF_LiberacaoPreco::~TF_LiberacaoPreco() {
  if (F_LiberacaoPreco == this) F_LiberacaoPreco = nullptr;
}

// The dialog is created here with this form as owner, and the buttons rely on it being there. The
// company query must be open before its first row can preselect the combo, and the combo must have
// a value before the parameters are read for it.
void TF_LiberacaoPreco::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  F_LiberacaoPrecoDetalhe = make<TF_LiberacaoPrecoDetalhe>(this, "F_LiberacaoPrecoDetalhe");
  Q_Empresa->Open();
  DBLookupComboBox1->SetKeyValue(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value());
  ReabreParametros();
}

void TF_LiberacaoPreco::FormDestroy(TObject* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  // Frees the dialog only if this form owns it. Clearing the pointer matters because
  // MainTableBeforePost tests it before using the dialog's controls.
  if (F_LiberacaoPrecoDetalhe && F_LiberacaoPrecoDetalhe->Owner() == this) {
    F_LiberacaoPrecoDetalhe->Free();
    F_LiberacaoPrecoDetalhe = nullptr;
  }
}

void TF_LiberacaoPreco::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  // Replaces the first company chosen at creation with the session's current one, then loads the
  // list for it.
  DBLookupComboBox1->SetKeyValue(Variant(ValorOuZero(EmpresaAtual())));
  Q_Empresa->Locate("CODIGO_EMPRESA", DBLookupComboBox1->KeyValue());
  B_LocalizaClick(Sender);
}

double TF_LiberacaoPreco::Empresa() const { return ValorOuZero(DBLookupComboBox1->KeyValue()); }

// Parameters that are closed, or a company without a parameter row, count as not decentralised.
bool TF_LiberacaoPreco::TabelaPrecoDescentralizada() const {
  return Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
         ValorOuZero(Q_Parametros->FieldByName("TABELA_PRECO_DESCENTRALIZADA")) == 1;
}

// The query is closed first because a new parameter value takes effect only when it is opened
// again.
void TF_LiberacaoPreco::ReabreParametros() {
  Q_Parametros->Close();
  Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
  Q_Parametros->Open();
}

// Both reloads read the company from the combo, so the list and the decentralisation rule change
// together.
void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TObject* Sender) {
  Q_Empresa->Locate("CODIGO_EMPRESA", DBLookupComboBox1->KeyValue());
  B_LocalizaClick(Sender);
  ReabreParametros();
}

// The parameter has to be set between Close and Open, as the list holds one company at a time.
void TF_LiberacaoPreco::B_LocalizaClick(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->Close();
  MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
  MainTable->Open();
}

// Sender must be passed on unchanged, since B_NovoClick chooses the action by it.
void TF_LiberacaoPreco::B_AlteraClick(TObject* Sender) { B_NovoClick(Sender); }
void TF_LiberacaoPreco::B_ExcluiClick(TObject* Sender) { B_NovoClick(Sender); }

// Any sender other than the new and delete buttons means edit, which an empty list ignores. Delete
// checks that its button is enabled because the call can also come from B_ExcluiClick rather than
// from a click on the button.
void TF_LiberacaoPreco::B_NovoClick(TObject* Sender) {
  if (Sender == B_Novo) {
    F_LiberacaoPrecoDetalhe->NovoRegistro(MainTable);
  } else if (Sender == B_Exclui) {
    if (B_Exclui->Enabled()) F_LiberacaoPrecoDetalhe->ExcluiRegistro(MainTable);
  } else if (!MainTable->IsEmpty()) {
    F_LiberacaoPrecoDetalhe->AlteraRegistro(MainTable);
  }
}

void TF_LiberacaoPreco::B_PlanilhaClick(TObject*) {
  {
    // The inner block destroys the sheet before the list is reloaded, and the reload brings in
    // releases stored while it was open.
    Owned<TF_LiberacaoPrecoProduto> planilha(
        make<TF_LiberacaoPrecoProduto>(&Application(), "F_LiberacaoPrecoProduto"));
    planilha->ShowModal();
  }
  B_LocalizaClick(this);
}

// Gives a new row its key and defaults before the dialog fills in the rest. The key is drawn at
// insertion, so a cancelled entry leaves a gap in the numbering.
void TF_LiberacaoPreco::MainTableAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_LIBERACAO_PRECO")
      ->SetAsFloat(ProximoSequencial("VORTA_VEN.SQ_LIBERACAO_PRECO"));
  DataSet.FieldByName("CODIGO_EMPRESA")->SetAsFloat(Empresa());
  // Taking the floor drops the time of day: 45123.75, which is 18:00, becomes 45123, the same day
  // at midnight. The date comes from the server, not from the workstation's clock.
  DataSet.FieldByName("Data")->SetAsDateTime(TDateTime(std::floor(DataHoraServidor().Value)));
  for (const char* f : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
    DataSet.FieldByName(f)->SetAsFloat(0);
  DataSet.FieldByName("Usuário Liberação")->SetAsString(UsuarioAtual());
  // Under METODO_C alone, the new release starts from the company's latest one. Agent, client,
  // table and condition are copied with their display columns; product and prices are not, so they
  // must be entered anew.
  if (ValorConfiguracao("CALCULO_FATURAMENTO").AsString() != "METODO_C") return;
  Q_UltimaLiberacao->Close();
  Q_UltimaLiberacao->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
  Q_UltimaLiberacao->Open();
  if (Q_UltimaLiberacao->IsEmpty()) return;
  for (const char* f : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                        "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_ENTIDADE_REPRESENTANTE",
                        "Representante", "CODIGO_ENTIDADE_CLIENTE", "Cliente", "Número Tabela",
                        "Tabela Preço", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
    DataSet.FieldByName(f)->SetValue(Q_UltimaLiberacao->FieldByName(f)->Value());
}

// Validates a release before it is written and fills the columns that depend on the checks. A
// refusal has to stop the post by exception, because the BeforePost handler copies the displayed
// values to the stored columns as soon as this method returns.
void TF_LiberacaoPreco::MainTableBeforePost(TDataSet& DataSet) {
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  auto entidadeInativa = [&](const char* nome) {
    // A missing or zero code is not treated as inactive. Otherwise the code is looked up as text
    // without decimals, 1234 as "1234", to find the entity's key.
    if (campo(nome)->IsNull() || ValorOuZero(campo(nome)) == 0) return false;
    const Variant id = BuscaValorCampo("VORTA_VEN.ENTIDADE", "ID_ENTIDADE", "CODIGO_ENTIDADE",
                                       Variant(FormatFloat("0", ValorOuZero(campo(nome)))));
    return EntidadeAtiva(id) == 0;
  };
  TF_LiberacaoPrecoDetalhe* dialogo = F_LiberacaoPrecoDetalhe;
  if (entidadeInativa("CODIGO_ENTIDADE_CLIENTE")) Recusa(kClienteInativo, mtError);
  if (entidadeInativa("CODIGO_ENTIDADE_REPRESENTANTE")) Recusa(kAgenteInativo, mtError);
  // The dialog's control is passed along when the dialog exists; without the dialog the refusal
  // still works with a null control.
  if (campo("SEQUENCIAL_PRODUTO")->IsNull())
    Recusa("Não foi informado o produto. Por favor, verifique!", mtError,
           dialogo ? dialogo->DBEdit2 : nullptr);
  if (campo("Preço Liberado")->IsNull())
    Recusa("Não foi informado o Preço Liberado. Por favor, verifique!", mtError,
           dialogo ? dialogo->DBEdit4 : nullptr);
  // Cleared on each post, so a mark left by an earlier, lower price does not survive a correction.
  campo("LIBERADO_PRECO_FORA_ALCADA")->SetAsFloat(0);

  // Only a reduction needs authority; an equal or higher price skips the range check and its
  // messages.
  if (ValorOuZero(campo("Preço Anterior")) > ValorOuZero(campo("Preço Liberado"))) {
    switch (VerificaFaixaLiberacao(ValorOuZero(campo("Preço Anterior")),
                                   ValorOuZero(campo("Preço Liberado")))) {
      case TFaixaLiberacao::Recusada:
        // Abort raises a silent exception, so control does not fall into the next case. The user
        // has already seen the message from VerificaFaixaLiberacao.
        Abort();
      case TFaixaLiberacao::Dentro:
        campo("Usuário Liberação")->SetAsString(UsuarioAtual());
        return;
      case TFaixaLiberacao::ForaComPermissao:
        campo("Usuário Liberação")->SetAsString(UsuarioAtual());
        // Records that the price was let through by personal permission and not by a range.
        campo("LIBERADO_PRECO_FORA_ALCADA")->SetAsFloat(1);
        break;
    }
  }

  const Variant numero = campo("Número Tabela")->Value();
  // With decentralised tables the number is searched within the release's company; otherwise the
  // number alone identifies the table. The parameter list has to vary with the SQL text, as the
  // company is bound only when its condition is present.
  auto tabela = AbreQuery(
      std::string(R"sql(
SELECT SEQUENCIAL_TABELA_PRECO, TIPO_PRECO FROM VORTA_VEN.TABELA_PRECO
 WHERE NUMERO_TABELA = :NUMERO_TABELA
)sql") + (TabelaPrecoDescentralizada() ? "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n" : ""),
      TabelaPrecoDescentralizada()
          ? std::vector<std::pair<std::string, Variant>>{{"NUMERO_TABELA", numero},
                                                         {"CODIGO_EMPRESA",
                                                          campo("CODIGO_EMPRESA")->Value()}}
          : std::vector<std::pair<std::string, Variant>>{{"NUMERO_TABELA", numero}});
  if (numero.IsNull() || tabela->IsEmpty())
    Recusa("Tabela de Preço não existente ou não permitida para a empresa selecionada! ", mtError);

  // Compares with the value the row had before editing, so assigning the same value again is no
  // change.
  auto mudou = [&](const char* nome) { return !(campo(nome)->Value() == campo(nome)->OldValue()); };
  if (DataSet.State() == dsInsert || mudou("SEQUENCIAL_PRODUTO") ||
      mudou("SEQUENCIAL_TABELA_PRECO")) {
    // The expected quantity matters only to tables priced by quantity range; for the others zero
    // is passed and has no effect.
    const double quantidade = ValorOuZero(campo("VARIACAO_UNIDADE_VENDIDA")) == 1
                                  ? ValorOuZero(campo("PESO_MINIMO_LIBERACAO"))
                                  : 0;
    // When the table does not carry the product, the previous price and cost stay as they were.
    if (auto preco = PrecoTabelaLiberacao(
            ValorOuZero(campo("SEQUENCIAL_TABELA_PRECO")), ValorOuZero(campo("SEQUENCIAL_PRODUTO")),
            ValorOuZero(campo("SEQUENCIAL_CONDICAO_PAGAMENTO")), quantidade)) {
      campo("Preço Anterior")->SetAsFloat(preco->Preco);
      campo("PRECO_CUSTO_ANTERIOR")->SetAsFloat(preco->Custo);
    }
  }

  // A table of type UN has one price for all conditions, so the release is stored without a
  // condition. For other types the condition must be among those permitted to the client and the
  // table.
  if (tabela->FieldByName("TIPO_PRECO")->AsString() == "UN") {
    campo("SEQUENCIAL_CONDICAO_PAGAMENTO")->Clear();
  } else if (!CondicaoPermitida(ValorOuZero(campo("CODIGO_CLIENTE")),
                                ValorOuZero(campo("SEQUENCIAL_TABELA_PRECO")),
                                ValorOuZero(campo("SEQUENCIAL_CONDICAO_PAGAMENTO")))) {
    Recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !",
           mtWarning);
  }

  // The quantity picks the price range, so for such a table a missing, zero or negative one is
  // refused here.
  if (ValorOuZero(campo("VARIACAO_UNIDADE_VENDIDA")) == 1 &&
      ValorOuZero(campo("PESO_MINIMO_LIBERACAO")) <= 0)
    Recusa(
        "A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.",
        mtError);
}

}  // namespace vorta
