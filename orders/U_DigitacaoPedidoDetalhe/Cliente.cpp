// The first header fields of an order: the client, the agent and the sales
// team, their searches and the checks when a field is left, and what
// choosing a client fills in (region, defaults, addresses, credit).
//
// The searches run on the shared search dialog, which binds nothing: the
// codes written into their texts are numbers (NumeroSQL), never a person's
// text, so a typed value cannot change what a search selects.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNegocio.h"
#include "orders/U_DigitacaoPedidoDetalhe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_detalhe;

namespace {

// A live client-representative link, by the client's entity code.
constexpr const char* kSqlClienteDoRepresentante = R"sql(
SELECT /*PRG#270*/ C.SEQUENCIAL_REGIAO_VENDA
  FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR, VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE E,
       VORTA_FIN.REPRESENTANTE R
 WHERE E.CODIGO_ENTIDADE = :CLIENTE
   AND C.ID_ENTIDADE = E.ID_ENTIDADE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND R.ID_ENTIDADE = (SELECT ER.ID_ENTIDADE FROM VORTA_VEN.ENTIDADE ER
                         WHERE ER.CODIGO_ENTIDADE = :AGENTE)
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
)sql";

// Takes the agent's entity code, not CODIGO_REPRESENTANTE; the join through ENTIDADE translates
// one into the other. Both the exit check of the client and the client search read the region
// numbers from here.
constexpr const char* kSqlRegioesRepresentante = R"sql(
SELECT DISTINCT RR.SEQUENCIAL_REGIAO_VENDA
  FROM VORTA_FIN.REGIAO_REPRESENTANTE RR, VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE = :AGENTE AND R.ID_ENTIDADE = E.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
)sql";

constexpr const char* kSqlRegiao = R"sql(
SELECT NOME DESCRICAO FROM VORTA_FIN.REGIAO_VENDA WHERE SEQUENCIAL_REGIAO_VENDA = :REGIAO
)sql";

// The client's representatives within the order's region.
constexpr const char* kSqlRepresentantesDoCliente = R"sql(
SELECT /*PRG#270*/ DISTINCT ER.CODIGO_ENTIDADE ENTIDADE_REPRESENTANTE
  FROM VORTA_FIN.CLIENTE C, VORTA_FIN.CLIENTE_REPRESENTANTE CR, VORTA_FIN.REPRESENTANTE R,
       VORTA_VEN.ENTIDADE ER, VORTA_FIN.REGIAO_REPRESENTANTE RR
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
   AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
   AND R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE
   AND ER.ID_ENTIDADE = R.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO
   AND EXISTS (SELECT 1 FROM VORTA_FIN.REGIAO_USUARIO RU
                WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA)
)sql";

// The left join keeps an entity that has no representative row: FANTASIA still comes back, while
// CODIGO_REPRESENTANTE and VENDA_PADRAO are null.
constexpr const char* kSqlRepresentante = R"sql(
SELECT R.CODIGO_REPRESENTANTE, E.FANTASIA, R.VENDA_PADRAO, E.ID_ENTIDADE
  FROM VORTA_VEN.ENTIDADE E
  LEFT JOIN VORTA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE E.CODIGO_ENTIDADE = :AGENTE
)sql";

// The representative (by entity code) in a region open to users, or to
// the current user.
constexpr const char* kSqlAgenteNaRegiao = R"sql(
SELECT 1 FROM VORTA_FIN.REGIAO_REPRESENTANTE RR, VORTA_FIN.REPRESENTANTE R,
       VORTA_VEN.ENTIDADE E, VORTA_FIN.REGIAO_USUARIO RU
 WHERE E.CODIGO_ENTIDADE = :AGENTE AND R.ID_ENTIDADE = E.ID_ENTIDADE
   AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
   AND (:REGIAO = 0 OR RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO)
   AND (:TODAS = 1 OR RU.USUARIO = USER)
)sql";

// A team of 0 switches the last condition off: the agent then passes if he is a member of some
// team of the current user. With team 12, membership in that very team is needed.
constexpr const char* kSqlAgenteNaEquipe = R"sql(
SELECT 1 FROM VORTA_VEN.EQUIPE_VENDA_MEMBRO M, VORTA_VEN.EQUIPE_VENDA_USUARIO U,
       VORTA_VEN.EQUIPE_VENDA EV, VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E
 WHERE E.CODIGO_ENTIDADE = :AGENTE AND R.ID_ENTIDADE = E.ID_ENTIDADE
   AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND U.USERNAME = USER
   AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
   AND (:EQUIPE = 0 OR EV.CODIGO_EQUIPE_VENDA = :EQUIPE)
)sql";

// Looks only among the teams of the database session's user, so the code of a team he does not
// belong to gives no row, just like a code that does not exist.
constexpr const char* kSqlEquipeDoUsuario = R"sql(
SELECT EV.ID_EQUIPE_VENDA, EV.DESCRICAO
  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO U
 WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = USER
   AND EV.CODIGO_EQUIPE_VENDA = :EQUIPE
)sql";

// A representative of 0 lifts the member filter and yields the codes of the current user's teams
// that have members. DISTINCT matters because the caller counts the rows.
constexpr const char* kSqlEquipesDoRepresentante = R"sql(
SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA
  FROM VORTA_VEN.EQUIPE_VENDA_MEMBRO M, VORTA_VEN.EQUIPE_VENDA_USUARIO U,
       VORTA_VEN.EQUIPE_VENDA EV
 WHERE (:REPRESENTANTE = 0 OR M.CODIGO_REPRESENTANTE = :REPRESENTANTE)
   AND U.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND U.USERNAME = USER
   AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
)sql";

constexpr const char* kSqlEntidadeCliente = R"sql(
SELECT ID_ENTIDADE FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The client's entity and own address, each with its city.
constexpr const char* kSqlEnderecoEntidade = R"sql(
SELECT E.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = E.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// Must return the same column names as the entity's address query above, since
// ValidaEnderecoCliente reads both results with the same code. Here the CEP is the one held on
// CLIENTE.
constexpr const char* kSqlEnderecoCliente = R"sql(
SELECT C.CEP, CI.ID_CIDADE, CI.DESCRICAO, CI.CODIGO_MUNICIPIO_IBGE
  FROM VORTA_FIN.CLIENTE C
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = C.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.ID_CIDADE = CE.CODIGO_CIDADE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// ---- search texts: the dialog takes no bound values, so codes read from the
// order or typed codes made numbers are written into them (SQLComCodigos) ---

constexpr const char* kSqlPesquisaClientes = R"sql(
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Fantasia", E.NOME "Razão Social",
       E.CPF_CNPJ "CNPJ"
  FROM VORTA_VEN.V_ENTIDADE E, VORTA_FIN.CLIENTE C, VORTA_FIN.CLIENTE_REPRESENTANTE CR
 WHERE C.ID_ENTIDADE = E.ID_ENTIDADE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE
)sql";

// The clients with a live link to the representative.
constexpr const char* kSqlClientesDoRepresentante = R"sql(
   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE
   AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
)sql";

// This and the other fragments that begin with AND are appended to a base text that already has
// its WHERE, and they rely on its aliases (here C). Renaming an alias in the base text breaks them
// at run time.
constexpr const char* kSqlClientesDaRegiao = R"sql(
   AND C.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
)sql";

// The regions listed under key 2 of the IN-clause table.
constexpr const char* kSqlClientesDasRegioes = R"sql(
   AND C.SEQUENCIAL_REGIAO_VENDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 2)
)sql";

// DISTINCT is needed because an agent who is in two of the user's teams would otherwise be listed
// twice.
constexpr const char* kSqlPesquisaAgentesEquipe = R"sql(
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", R.NOME_FANTASIA "Nome Fantasia",
       R.RAZAO_SOCIAL "Razão Social"
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_VEN.EQUIPE_VENDA_MEMBRO M,
       VORTA_VEN.EQUIPE_VENDA_USUARIO EQP_USUARIO, VORTA_VEN.EQUIPE_VENDA EV
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND M.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND EQP_USUARIO.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA AND EQP_USUARIO.USERNAME = USER
   AND EV.ID_EQUIPE_VENDA = M.ID_EQUIPE_VENDA
)sql";

constexpr const char* kSqlAgentesDaEquipe = R"sql(
   AND EV.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA
)sql";

// Without the fragments below, an agent is listed as soon as one of his regions has a row in
// REGIAO_USUARIO, whoever the user in that row is.
constexpr const char* kSqlPesquisaAgentesRegiao = R"sql(
SELECT DISTINCT E.CODIGO_ENTIDADE "Código", E.FANTASIA "Nome Fantasia"
  FROM VORTA_FIN.REPRESENTANTE R, VORTA_VEN.ENTIDADE E, VORTA_FIN.REGIAO_REPRESENTANTE RR,
       VORTA_FIN.REGIAO_USUARIO RU
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE AND RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
   AND RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA
)sql";

// Narrows the RU row of the base text to the session's user; appended when the user may not see
// all orders.
constexpr const char* kSqlAgentesDoUsuario = R"sql(
   AND RU.USUARIO = USER
)sql";

constexpr const char* kSqlAgentesDaRegiao = R"sql(
   AND RR.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA
)sql";

// The agents with a live link to the client typed.
constexpr const char* kSqlAgentesDoCliente = R"sql(
   AND EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE_REPRESENTANTE CR, VORTA_FIN.CLIENTE C,
                             VORTA_VEN.ENTIDADE EC
                WHERE CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE
                  AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL
                  AND C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE AND EC.ID_ENTIDADE = C.ID_ENTIDADE
                  AND EC.CODIGO_ENTIDADE = :CODIGO_ENTIDADE)
)sql";

constexpr const char* kSqlPesquisaEquipes = R"sql(
SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA "Código", EV.DESCRICAO "Descrição"
  FROM VORTA_VEN.EQUIPE_VENDA EV, VORTA_VEN.EQUIPE_VENDA_USUARIO U
 WHERE U.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND U.USERNAME = USER
)sql";

std::string SemRegiao() {
  return " Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente ou informe uma região \n na tela de seleção de pedidos.";
}

// A typed code as a number for a search text: anything that is not a
// number is no code at all.
double CodigoDigitado(const std::string& texto) { return StrToFloatDef(Trim(texto), 0); }

}  // namespace

// Keeps the client code as it was on entering the field. DBEdit4Exit compares it with the code on
// leaving to tell a new client from the same one, which decides on the region, the freight modes
// and the credit flag.
void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(TObject*) {
  vcodClienteAntigo = Txt(MainTable, "CODIGO_ENTIDADE_CLIENTE");
}

void TF_DigitacaoPedidoDetalhe::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) {
  // The button's enabled state is tested so that the keyboard cannot open a search that is locked
  // for the mouse.
  if (Key == 114 && B_Cliente->Enabled()) B_Cliente->Click();
  // Leads back to the agent field, or to the panel when that field cannot take the focus. The cast
  // gives both arms of the conditional one pointer type.
  if (Key == 27) Foca(DBEdit1->CanFocus() ? static_cast<TWinControl*>(DBEdit1) : pnlAgenteCliente);
}

void TF_DigitacaoPedidoDetalhe::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114 && b_representante->Enabled()) b_representante->Click();
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114 && b_EquipeVenda->Enabled()) b_EquipeVenda->Click();
}

// Runs on each opening of Q_Cliente, so PreencheCliente triggers it as a side effect of its Open.
// A result without a row, or with a null CODIGO_CLIENTE, counts as no client.
void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen(TDataSet& ds) {
  bool achou = !ds.IsEmpty() && !ds.FieldByName("CODIGO_CLIENTE")->IsNull();
  if (MainTable && EmEdicao(MainTable)) {
    // With TEM_SECAO = 2 the section panel appears and, on a new order, the price-table field and
    // button are switched with false; with 0 the panel is hidden and they are switched with true.
    bool secoes = achou && Num(&ds, "TEM_SECAO") > 0;
    pnlSecao->SetVisible(secoes);
    // The credit refresh reads the same client again: the price-table
    // controls are then as the client's defaults left them.
    if (MainTable->State() == dsInsert && !relendoCliente_)
      HabilitaCampoBotao(DBEdit5, B_TabelaPreco, !secoes);
  }
  // Set outside the edit test, so it also follows the client when an order is only being viewed;
  // without a client it falls back to 0 and does not keep the former client's value.
  vExigeInfPedidoCompraXML = achou ? static_cast<int>(Num(&ds, "EXIGE_INF_PEDIDO_COMPRA_XML")) : 0;
}

// Reads the client of the typed entity code into the order.
static void PreencheCliente(TF_DigitacaoPedidoDetalhe& f) {
  TQuery* p = f.MainTable;
  // The query must be closed first: opening a dataset that is already open does nothing, and the
  // former client's row would stay in place.
  f.Q_Cliente->Close();
  f.Q_Cliente->ParamByName("CODIGO_ENTIDADE")
      .SetValue(p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->AsVariant());
  f.Q_Cliente->ParamByName("CODIGO_EMPRESA")
      .SetValue(p->FieldByName("CODIGO_EMPRESA")->AsVariant());
  f.Q_Cliente->Open();
  // When the code finds nothing, the client's code, name and state are emptied and not left over
  // from the former client. The typed entity code itself stays in the order.
  bool achou = !f.Q_Cliente->IsEmpty();
  p->FieldByName("CODIGO_CLIENTE")
      ->SetValue(achou ? f.Q_Cliente->FieldByName("CODIGO_CLIENTE")->AsVariant() : Variant());
  p->FieldByName("NOME_CLIENTE")
      ->SetValue(achou ? f.Q_Cliente->FieldByName("NOME")->AsVariant() : Variant());
  f.v_UF_Cliente = achou ? Txt(f.Q_Cliente, "UF") : "";
}

// The client's region into the order; refuses a client without one.
static void RegiaoDoCliente(TF_DigitacaoPedidoDetalhe& f) {
  TQuery* p = f.MainTable;
  Variant regiao = BuscaValorCampo("VORTA_FIN.CLIENTE", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_CLIENTE",
                                   p->FieldByName("CODIGO_CLIENTE")->AsVariant());
  // The refusal comes before both writes, so a client without a region leaves the order's region
  // and its description as they were. Only null is refused here, not 0.
  if (regiao.IsNull()) Recusa(SemRegiao(), mtInformation);
  p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->SetValue(regiao);
  p->FieldByName("DESCRICAO_REGIAO_VENDA")->SetValue(Valor(kSqlRegiao, {{"REGIAO", regiao}}));
}

// Reached from the client's exit when the agent is empty, and from the client search when its
// result was not tied to an agent and a region. The region is written first because the query for
// representatives filters by it.
void TF_DigitacaoPedidoDetalhe::BuscaRepresentanteCliente() {
  TQuery* p = MainTable;
  if (!Txt(p, "CODIGO_ENTIDADE_CLIENTE").empty() && RegistroAlterado(p) && !sair)
    PreencheCliente(*this);
  RegiaoDoCliente(*this);
  Owned<TQuery> reps =
      AbreQuery(kSqlRepresentantesDoCliente,
                {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()},
                 {"REGIAO", p->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsVariant()}});
  // Empty also covers a client whose representatives exist but do not work in the order's region,
  // or whose region has no user at all.
  if (reps->IsEmpty())
    Recusa("Não existe Representante relacionado com este cliente!", mtWarning, DBEdit4);
  // DBEdit4Exit calls this method only with a blank agent, while this branch needs one filled in,
  // so the two methods cannot keep calling each other.
  if (!Txt(p, "CODIGO_ENTIDADE_REPRESENTANTE").empty() && reps->RecordCount() == 1) {
    p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")
        ->SetValue(reps->FieldByName("ENTIDADE_REPRESENTANTE")->AsVariant());
    // The agent goes first: his exit fills CODIGO_REPRESENTANTE and the fields that depend on it,
    // and the client's exit then tests the link against this agent.
    DBEdit1Exit(DBEdit1);
    DBEdit4Exit(DBEdit4);
  }
}

// Works in stages: empties the client fields when nothing is typed, checks the link between client
// and agent, fills in what depends on the client, and finally refreshes credit and tests whether
// the client is active. A refusal ends the exit at that point, so later stages do not run.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(TObject*) {
  TQuery* p = MainTable;
  TF_DigitacaoPedido* lista = Lista();
  std::string cliente = Trim(Txt(p, "CODIGO_ENTIDADE_CLIENTE"));
  // Leaves early so that an empty code is neither searched nor refused; the user can pass through
  // the field. The fields are touched only while the record is being edited.
  if (cliente.empty()) {
    if (EmEdicao(p)) {
      p->FieldByName("CODIGO_CLIENTE")->Clear();
      p->FieldByName("NOME_CLIENTE")->Clear();
      v_UF_Cliente.clear();
    }
    return;
  }
  const bool alterado = RegistroAlterado(p);
  std::string agente = Trim(Txt(p, "CODIGO_ENTIDADE_REPRESENTANTE"));
  if (agente.empty() && alterado) BuscaRepresentanteCliente();
  vcodClienteNovo = cliente;
  agente = Trim(Txt(p, "CODIGO_ENTIDADE_REPRESENTANTE"));
  if (!agente.empty() && alterado) {
    // One row for each live link, carrying the client's own region. No row means the client is not
    // linked to this agent; the region column matters only in the "R" mode below.
    Owned<TQuery> vinculo =
        AbreQuery(kSqlClienteDoRepresentante, {{"CLIENTE", Variant(CodigoDigitado(cliente))},
                                               {"AGENTE", Variant(CodigoDigitado(agente))}});
    if (vFiltro_digitacao_pedido != "R") {
      if (vinculo->IsEmpty()) Recusa("Este Cliente não é deste Representante!", mtWarning, DBEdit4);
    } else {
      double regiaoPedido = Num(p, "SEQUENCIAL_REGIAO_VENDA");
      bool aceita = false;
      // For the same client the order's region decides: with region 7, the client's region must be
      // 7. For a new client, or an order without region, a match with one of the agent's regions
      // is enough: client region 7 passes for an agent with 5 and 7, but not for one with 5 and 9.
      if (regiaoPedido != 0 && vcodClienteAntigo == vcodClienteNovo) {
        aceita = vinculo->Locate("SEQUENCIAL_REGIAO_VENDA", Variant(regiaoPedido));
      } else {
        // The representative's regions; none at all lets no client pass.
        Owned<TQuery> regioes =
            AbreQuery(kSqlRegioesRepresentante, {{"AGENTE", Variant(CodigoDigitado(agente))}});
        for (vinculo->First(); !vinculo->Eof() && !aceita; vinculo->Next())
          aceita = regioes->Locate("SEQUENCIAL_REGIAO_VENDA",
                                   vinculo->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsVariant());
      }
      if (!aceita) {
        // Must come before Recusa, which does not return here; the rejected code would otherwise
        // stay in the order.
        p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->Clear();
        Recusa(
            "Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!",
            mtWarning, DBEdit4);
      }
    }
    // With sair set, the checks above still apply but nothing is filled in again.
    if (!sair) {
      // Dropped before the new client is read, so that the former client's kind of charge does not
      // carry over.
      p->FieldByName("ID_ESPECIE_COBRANCA")->Clear();
      PreencheCliente(*this);
      Tab_Exp->TabVisible = v_UF_Cliente == "EX";
      if (!Q_Cliente->IsEmpty()) {
        ExibeLimitesRede();
        lblLimitePedido->Caption =
            Txt(Q_Cliente, "TIPO_LIMITE_PEDIDO") == "D" ? "Limite p/ Dia" : "Limite p/ Pedido";
      }
      Visualiza_Descontos();
      // Has to be set before GatilhoInclusaoItens below, which would otherwise take the client as
      // missing and send the focus back to this field.
      Cliente_OK = true;
      ReiniciaLocalEntrega();
      // An order that already has a region keeps it when the client is the same. A new client, or
      // a region of 0, takes the region of the client's record.
      if (!(Num(p, "SEQUENCIAL_REGIAO_VENDA") != 0 && vcodClienteAntigo == vcodClienteNovo))
        RegiaoDoCliente(*this);
      PreencheDefaultsCliente();
      // An incomplete address stops the exit here, before the call below can start adding items.
      ValidaEnderecoCliente();
      pnlSituacaoPagamento->SetVisible(Txt(p, "TIPO_ESPECIE_COBRANCA") == "CT");
      AjustaPainelSituacaoCliente();
      // Comes after the filling steps because it may click the add button at once, and the items
      // should start from a header that is already filled in.
      GatilhoInclusaoItens(true);
    }
    AtualizaQuantidadePrevista();
  }
  Visualiza_Descontos();
  // Stands outside the block above, so it also runs when the record is unchanged or sair is set.
  // The flag is cleared before the credit refresh that follows.
  if (vcodClienteAntigo != vcodClienteNovo) {
    vExecutouAtualizacaoLimiteCredCliente = false;
    CarregaModalidadesFrete();
  }
  AtualizaSituacaoCredito();
  if (Cliente_OK) {
    Variant entidade = Valor(kSqlEntidadeCliente,
                             {{"CODIGO_CLIENTE", p->FieldByName("CODIGO_CLIENTE")->AsVariant()}});
    // EntidadeAtiva takes the entity's id, not the client code, hence the lookup. A result of 0
    // means inactive; the client's data is already in the order when this refusal appears.
    if (EntidadeAtiva(entidade) == 0)
      Recusa(
          "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
          mtError);
  }
  (void)lista;
}

// Each missing piece of the client's address stops the exit with its text.
void TF_DigitacaoPedidoDetalhe::ValidaEnderecoCliente() {
  Variant codigo = MainTable->FieldByName("CODIGO_CLIENTE")->AsVariant();
  if (codigo.IsNull()) return;
  // Ties each address query to its own texts, so one loop can check both the entity's address and
  // the client's. A further address needs only another entry with the same column names.
  struct Caso {
    const char* sql;
    const char* semCep;
    const char* semCidade;
  };
  const Caso casos[] = {
      {kSqlEnderecoEntidade,
       "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!",
       "Verifique o cadastro de CEP!\nCidade não informada para o CEP da entidade do cliente!\nCEP: "},
      {kSqlEnderecoCliente,
       "Verifique o detalhe do cliente no cadastro de entidade!\nCEP do cliente não informado!",
       "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: "}};
  for (const Caso& c : casos) {
    Owned<TQuery> q = AbreQuery(c.sql, {{"CODIGO_CLIENTE", codigo}});
    if (q->IsEmpty()) continue;
    // Only the last row is judged, should the joins return more than one.
    q->Last();
    // The order of the three tests matters, as the city is found through the CEP and the IBGE code
    // through the city. Tested the other way round, a missing CEP would be reported as a missing
    // IBGE code.
    if (Txt(q.get(), "CEP").empty()) Recusa(c.semCep);
    if (q->FieldByName("ID_CIDADE")->IsNull()) Recusa(c.semCidade + Txt(q.get(), "CEP"));
    if (q->FieldByName("CODIGO_MUNICIPIO_IBGE")->IsNull())
      Recusa(
          "Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: " +
          Txt(q.get(), "ID_CIDADE") + " - " + Txt(q.get(), "DESCRICAO"));
  }
}

// Builds the search text from what the order already holds: the more that is known of agent and
// region, the narrower the list. The chosen code then goes through the same checks as a typed one.
void TF_DigitacaoPedidoDetalhe::B_ClienteClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  TQuery* p = MainTable;
  std::string sql = kSqlPesquisaClientes;
  double representante = Num(p, "CODIGO_REPRESENTANTE");
  double regiao = Num(p, "SEQUENCIAL_REGIAO_VENDA");
  bool agente = !Trim(Txt(p, "CODIGO_ENTIDADE_REPRESENTANTE")).empty();
  const std::string doRepresentante =
      SQLComCodigos(kSqlClientesDoRepresentante, {{":CODIGO_REPRESENTANTE", representante}});
  // 1 is a filter other than "R"; the rest are "R" without an agent (2), with agent and region
  // (3), and with an agent but no region (4). Only the split between 1-2 and 3-4 is used after the
  // dialog.
  int modo;
  if (vFiltro_digitacao_pedido != "R") {
    modo = 1;
    if (representante != 0) sql += doRepresentante;
  } else if (!agente) {
    modo = 2;
  } else if (regiao != 0) {
    modo = 3;
    sql += doRepresentante +
           SQLComCodigos(kSqlClientesDaRegiao, {{":SEQUENCIAL_REGIAO_VENDA", regiao}});
  } else {
    modo = 4;
    // Rows left under key 2 by an earlier search would let clients of other regions into the list.
    // The key must stay the same as the one written in kSqlClientesDasRegioes.
    LimpaClausulaIn(2);
    Owned<TQuery> regioes =
        AbreQuery(kSqlRegioesRepresentante,
                  {{"AGENTE", Variant(CodigoDigitado(Txt(p, "CODIGO_ENTIDADE_REPRESENTANTE")))}});
    // An agent without regions gets the single entry 0, so the list under the key is not left
    // empty and the search is limited to region 0.
    if (regioes->IsEmpty()) InsereClausulaIn(2, Variant(0.0));
    for (; !regioes->Eof(); regioes->Next())
      InsereClausulaIn(2, regioes->FieldByName("SEQUENCIAL_REGIAO_VENDA")->AsVariant());
    sql += doRepresentante + kSqlClientesDasRegioes;
  }
  Variant codigo = F_PesquisaGlobal5->Open(sql, 1, "Fantasia", pgWordSearch, 3, 2);
  // Null means nothing was chosen; returning before Edit leaves the record in the state it had.
  if (codigo.IsNull()) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("CODIGO_ENTIDADE_CLIENTE")->SetValue(codigo);
  // In modes 1 and 2 the client's representatives still have to be looked up; in 3 and 4 an agent
  // is present, so the client's exit checks run directly.
  if (modo <= 2)
    BuscaRepresentanteCliente();
  else
    DBEdit4Exit(DBEdit4);
}

// First checks that the user may use this agent, by region or by team depending on the filter,
// then copies the agent's data into the order. A code that is blank or not a number becomes 0 and
// is treated as no agent.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(TObject*) {
  TQuery* p = MainTable;
  TF_DigitacaoPedido* lista = Lista();
  double agente = CodigoDigitado(Txt(p, "CODIGO_ENTIDADE_REPRESENTANTE"));
  if (agente != 0 && RegistroAlterado(p) && !sair) {
    // Must run before Q_VerificaPermissao is read on the next line.
    lista->BuscaPermissaoUsuario();
    bool todas = Num(lista->Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") != 0;
    double regiao = Num(p, "SEQUENCIAL_REGIAO_VENDA");
    if (vFiltro_digitacao_pedido == "R") {
      // With region 0 and todas false, the agent needs some region that belongs to the current
      // user. With region 7 and todas true, he must work in region 7 and that region must have a
      // user, not necessarily this one.
      bool ok = !Valor(kSqlAgenteNaRegiao, {{"AGENTE", Variant(agente)},
                                            {"REGIAO", Variant(regiao)},
                                            {"TODAS", Variant(todas ? 1 : 0)}})
                     .IsNull();
      if (!ok) {
        std::string texto =
            regiao == 0
                ? "Este representante não está relacionado com pelo menos uma região de venda ou \nnão há permissões nas regiões de venda para o usuário ! "
            : todas
                ? "Este representante não está relacionado com a região de venda ou \nnão há permissões na região de venda para o usuário ! "
                : "Este representante não está relacionado com pelo a região de venda ou \nnão há permissões nas região de venda para o usuário ! ";
        Recusa(texto, mtWarning, DBEdit1);
      }
    } else if (vFiltro_digitacao_pedido == "E") {
      double equipe = CodigoDigitado(Txt(p, "CODIGO_EQUIPE_VENDA"));
      // While vRepresentanteDigitando is set, no control is handed over with the refusal.
      if (Valor(kSqlAgenteNaEquipe, {{"AGENTE", Variant(agente)}, {"EQUIPE", Variant(equipe)}})
              .IsNull())
        Recusa(
            "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !",
            mtWarning, vRepresentanteDigitando ? nullptr : DBEdit1);
    }
  }
  bool achou = false;
  if (agente != 0) {
    Owned<TQuery> r = AbreQuery(kSqlRepresentante, {{"AGENTE", Variant(agente)}});
    achou = !r->IsEmpty();
    // The lookup runs for viewed orders too, so Agente_OK is kept up to date, but the fields are
    // written only while editing.
    if (EmEdicao(p)) {
      p->FieldByName("CODIGO_REPRESENTANTE")
          ->SetValue(achou ? r->FieldByName("CODIGO_REPRESENTANTE")->AsVariant() : Variant());
      p->FieldByName("NOME_FANTASIA_REPRESENTANTE")
          ->SetValue(achou ? r->FieldByName("FANTASIA")->AsVariant() : Variant());
      p->FieldByName("FORMA_PEDIDO")
          ->SetValue(achou ? r->FieldByName("VENDA_PADRAO")->AsVariant() : Variant());
      // A team the user has already typed is not replaced. The exit call that follows turns the
      // code into the team's id and description.
      if (vFiltro_digitacao_pedido == "E" && Txt(p, "CODIGO_EQUIPE_VENDA").empty()) {
        p->FieldByName("CODIGO_EQUIPE_VENDA")
            ->SetAsString(EquipeVendaRepresentante(Num(r.get(), "CODIGO_REPRESENTANTE")));
        dbEquipeVendaExit(dbEquipeVenda);
      }
    }
    Agente_OK = achou;
    if (achou && EntidadeAtiva(r->FieldByName("ID_ENTIDADE")->AsVariant()) == 0) {
      // Called here as well because the refusal below keeps the call at the end of the method from
      // being reached.
      Visualiza_Descontos();
      Recusa(
          "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
          mtError);
    }
  } else {
    if (EmEdicao(p))
      for (const char* c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"})
        p->FieldByName(c)->Clear();
    // Without an agent there is no agent to be right about.
    Agente_OK = false;
  }
  Visualiza_Descontos();
}

// Outside the "R" filter the list comes from the user's teams, narrowed to the typed team. In "R"
// it comes from regions, narrowed by the user's permission, the order's region and the typed
// client.
void TF_DigitacaoPedidoDetalhe::b_representanteClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TQuery* p = MainTable;
  TF_DigitacaoPedido* lista = Lista();
  std::string sql;
  if (vFiltro_digitacao_pedido != "R") {
    sql = kSqlPesquisaAgentesEquipe;
    double equipe = CodigoDigitado(Txt(p, "CODIGO_EQUIPE_VENDA"));
    if (equipe != 0) sql += SQLComCodigos(kSqlAgentesDaEquipe, {{":CODIGO_EQUIPE_VENDA", equipe}});
  } else {
    lista->BuscaPermissaoUsuario();
    sql = kSqlPesquisaAgentesRegiao;
    if (Num(lista->Q_VerificaPermissao, "VISUALIZAR_PEDIDOS") == 0) sql += kSqlAgentesDoUsuario;
    double regiao = Num(p, "SEQUENCIAL_REGIAO_VENDA");
    if (regiao != 0)
      sql += SQLComCodigos(kSqlAgentesDaRegiao, {{":SEQUENCIAL_REGIAO_VENDA", regiao}});
    double cliente = CodigoDigitado(Txt(p, "CODIGO_ENTIDADE_CLIENTE"));
    if (cliente != 0) sql += SQLComCodigos(kSqlAgentesDoCliente, {{":CODIGO_ENTIDADE", cliente}});
  }
  Variant codigo = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, 3, 2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(p)) p->Edit();
  p->FieldByName("CODIGO_ENTIDADE_REPRESENTANTE")->SetValue(codigo);
  // The agent's exit goes before the client's, which reads the agent from the order to test the
  // link.
  DBEdit1Exit(DBEdit1);
  if (vFiltro_digitacao_pedido != "R" || !Txt(p, "CODIGO_ENTIDADE_CLIENTE").empty())
    DBEdit4Exit(DBEdit4);
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(TObject*) {
  TQuery* p = MainTable;
  // An unchanged record is left alone, so merely passing through the field does not write to the
  // order.
  if (p->FieldByName("CODIGO_EQUIPE_VENDA")->IsNull() || !RegistroAlterado(p)) return;
  Owned<TQuery> q = AbreQuery(kSqlEquipeDoUsuario,
                              {{"EQUIPE", Variant(CodigoDigitado(Txt(p, "CODIGO_EQUIPE_VENDA")))}});
  // A team that is unknown or not the user's empties the description and the id, while the typed
  // code stays.
  p->FieldByName("DESCRICAO_EQUIPE_VENDA")
      ->SetValue(q->IsEmpty() ? Variant() : q->FieldByName("DESCRICAO")->AsVariant());
  p->FieldByName("ID_EQUIPE_VENDA")
      ->SetValue(q->IsEmpty() ? Variant() : q->FieldByName("ID_EQUIPE_VENDA")->AsVariant());
}

// Offers only the user's own teams, so the exit called at the end finds the chosen code again and
// fills in description and id.
void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(TObject*) {
  if (dbEquipeVenda->CanFocus()) dbEquipeVenda->SetFocus();
  Variant codigo = F_PesquisaGlobal5->Open(kSqlPesquisaEquipes, 1, "Descrição", pgWordSearch, 1, 2);
  if (codigo.IsNull()) return;
  if (!EmEdicao(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_EQUIPE_VENDA")->SetValue(codigo);
  dbEquipeVendaExit(dbEquipeVenda);
}

std::string TF_DigitacaoPedidoDetalhe::EquipeVendaRepresentante(double CodigoRepresentante) {
  Owned<TQuery> q =
      AbreQuery(kSqlEquipesDoRepresentante, {{"REPRESENTANTE", Variant(CodigoRepresentante)}});
  // A team is suggested only when there is no choice to make: team 4 alone gives "4", teams 4 and
  // 9 give an empty text, as does no team.
  return q->RecordCount() == 1 ? q->Fields(0)->AsString() : "";
}

// Starts the entry of items once the header of a new order is complete; otherwise, with ComFoco,
// it leads the user to what is missing. Without ComFoco the section is not required and the focus
// does not move.
void TF_DigitacaoPedidoDetalhe::GatilhoInclusaoItens(bool ComFoco) {
  if (!MainTable || MainTable->State() != dsInsert) return;
  bool todos = Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK &&
               CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok &&
               QuantidadePrevista_OK && (!ComFoco || Secao_OK);
  if (todos) {
    B_Adiciona->Click();
    // Orders that come from "BO" also get their own group for adding items, shown and enabled
    // after the click.
    if (Lista()->origem == "BO") {
      gbAdicionaItensBO->SetVisible(true);
      gbAdicionaItensBO->SetEnabled(true);
      AjustaPopupItens();
    }
    return;
  }
  if (!ComFoco) return;
  // The focus goes to the first missing field itself: sent back to the
  // client, it would run this exit again on leaving and bounce there again,
  // and nothing typed further on would ever reach the order.
  const std::pair<bool, TWinControl*> ordem[] = {{Cliente_OK, DBEdit4},
                                                 {Secao_OK, DBEdit9},
                                                 {Categoria_OK, DBEdit3},
                                                 {TabelaPreco_OK, DBEdit5},
                                                 {CondicaoPagamento_OK, DBEdit6},
                                                 {EspeciePagamento_OK, DBEdit11},
                                                 {NotaDevolucao_Ok, DBNotaDevolucao},
                                                 {DataEntrega_OK, RuzaviDBDateTimeEdit1},
                                                 {QuantidadePrevista_OK, edtQuantidadePrevista}};
  // The order of the list is the order in which the user is led: with client and section right but
  // category and price table missing, DBEdit3 is chosen.
  for (const auto& [ok, foco] : ordem)
    if (!ok) {
      // The walk ends at the first missing field even if it cannot take the focus, so no later
      // field is offered ahead of it.
      if (foco->CanFocus()) foco->SetFocus();
      return;
    }
}

}  // namespace vorta
