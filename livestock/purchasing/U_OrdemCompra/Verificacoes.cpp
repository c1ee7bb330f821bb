// The checks an order passes before it is stored: every post of the list's
// row (the detail's saves, the planner moves, the status buttons) runs
// MainTableBeforePost, the single gate; and the smaller checks the detail
// and the status buttons call: what the order's batches already went
// through, its payment forms, its transport planning, its rancher's stock
// for others and the purchase parameters.
#include <cmath>
#include <memory>

#include "edocs/lookups/U_SEFAZ.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasNovaQuery.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/purchasing/U_OrdemCompraDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// Counts carcass weighings released for entry, not batches: a batch whose carcasses are not yet
// released does not count as slaughtered here.
const char* const kSqlExisteAbate = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE L, VORTA_PEC.CARCACA_PESAGEM C
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
   AND C.LIBERADO_ENTRADA = 1
)sql";

// One batch with a closing date is enough, even if the order's other batches are still open.
const char* const kSqlExisteEscalaAbate = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND L.DATA_FECHAMENTO IS NOT NULL
)sql";

// The latest block-history row of a property.
const char* const kSqlVerificaSituacaoPropriedade = R"sql(
SELECT /*PRG# 3356*/ H.TIPO "Tipo", H.SITUACAO_APROVACAO, H.MOTIVO "Motivo"
  FROM VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H
 WHERE H.ID_PROPRIEDADE_RURAL = :id_propriedade_rural
   AND H.DATA = (SELECT MAX(H2.DATA)
                   FROM VORTA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H2
                  WHERE H2.ID_PROPRIEDADE_RURAL = :id_propriedade_rural)
)sql";

// The company's valid price table at a date.
const char* const kSqlPrecoOriginacao = R"sql(
SELECT /*PRG# 3356*/ P.ID_PRECO_ORIGINACAO, I.ID_ESPECIE_GADO, I.VALOR_BASE,
       I.VALOR_MARGEM_NEGOCIACAO, P.DESCRICAO
  FROM VORTA_PEC.PRECO_ORIGINACAO P, VORTA_PEC.PRECO_ORIGINACAO_ITEM I
 WHERE I.ID_PRECO_ORIGINACAO = P.ID_PRECO_ORIGINACAO
   AND P.SITUACAO = 'A'
   AND NVL(P.ENCERRADA, 0) = 0
   AND :data_filtro BETWEEN P.VIGENCIA_INICIAL AND P.VIGENCIA_FINAL
   AND P.CODIGO_EMPRESA = :codigo_empresa
 ORDER BY P.ID_PRECO_ORIGINACAO
)sql";

// The order's first reception and its owner's code.
const char* const kSqlRecebimentoPecuarista = R"sql(
SELECT /*PRG# 3356*/ R.PECUARISTA_PRINCIPAL, E.CODIGO_ENTIDADE "Pecuarista"
  FROM VORTA_PEC.RECEBIMENTO_GADO R, VORTA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO
   AND R.ID_ORDEM_COMPRA_GADO = :ordem_compra
 ORDER BY R.ID_RECEBIMENTO_GADO
)sql";

// The document the tax authority is asked about: the property's own CNPJ,
// else the rancher's, in the state of the property's city, else the
// rancher's.
const char* const kSqlCnpjPecuarista = R"sql(
SELECT /*PRG# 3356*/ NVL(PR.CNPJ_PROPRIEDADE, E.CPF_CNPJ) CPF_CNPJ, NVL(CI.UF, E.UF) UF,
       E.TIPO_ENTIDADE
  FROM VORTA_VEN.ENTIDADE E
  JOIN VORTA_PEC.PECUARISTA P ON P.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND E.ID_ENTIDADE = :ID_ENTIDADE_PROPRIETARIO
)sql";

// Takes every reception of the order, whatever rancher or property it carried. It shares its three
// parameter names with the statement on the producer's notes, so one list serves both.
const char* const kSqlAtualizaRecebimentos = R"sql(
UPDATE /*PRG# 3356*/ VORTA_PEC.RECEBIMENTO_GADO
   SET ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL,
       ID_ENTIDADE_PROPRIETARIO = :ID_ENTIDADE_PROPRIETARIO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlAtualizaNotasProdutor = R"sql(
UPDATE /*PRG# 3356*/ VORTA_PEC.NOTA_FISCAL_PRODUTOR
   SET ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, ID_ENTIDADE = :ID_ENTIDADE_PROPRIETARIO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// Per slaughter batch of the order: invoiced when it is in a settlement
// that is not cancelled and released for invoicing. Not invoiced first.
const char* const kSqlOrdemFaturada = R"sql(
SELECT /*PRG# 3362*/ L.ID_LOTE_ABATE,
       CASE WHEN AL.ID_ACERTO IS NULL OR NVL(A.CANCELADO, 0) = 1 THEN 0
            WHEN L.DATA_LIBERACAO_FAT IS NOT NULL THEN 1
            ELSE 0 END FATURADA
  FROM VORTA_PEC.LOTE_ABATE L
  LEFT JOIN VORTA_PEC.ACERTO_LOTE AL ON AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE
  LEFT JOIN VORTA_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY 2
)sql";

// The window reaches equally far to both sides of the database's today. With 30 days and today 10
// March of a common year it runs from 8 February to 9 April. TRUNC removes the hour, so both ends
// are whole days. An empty DIAS_LIMITE_ABATE makes both ends null.
const char* const kSqlJanelaAbate = R"sql(
SELECT /*PRG# 3356*/ TRUNC(SYSDATE) - DIAS_LIMITE_ABATE DATA_ABAIXO,
       TRUNC(SYSDATE) + DIAS_LIMITE_ABATE DATA_ACIMA
  FROM VORTA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Leaves the order itself out of the count. Otherwise an order already stored on that day would
// count itself and land one position too far.
const char* const kSqlOrdensDoDiaVerificacoes = R"sql(
SELECT /*PRG# 7184*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE DATA_ABATE = :DATA_ABATE
   AND ID_ORDEM_COMPRA_GADO <> :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlNomeEntidade = R"sql(
SELECT /*PRG# 3356*/ NOME FROM VORTA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE
)sql";

const char* const kSqlParametroCompraExiste = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

const char* const kSqlParametrosExiste = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The three deletes take the same single parameter and run together in MainTableBeforeDelete, this
// one first.
const char* const kSqlExcluiModificaItem = R"sql(
DELETE /*PRG# 3356*/ FROM VORTA_PEC.MODIFICA_OC_ITEM WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlExcluiModificaPrazo = R"sql(
DELETE /*PRG# 3356*/ FROM VORTA_PEC.MODIFICA_OC_PRAZO WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlExcluiModifica = R"sql(
DELETE /*PRG# 3356*/ FROM VORTA_PEC.MODIFICA_OC WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// What the order's reception, slaughter and settlement left: the order
// cannot go while they point at it.
const char* const kSqlDependenciasOrdem = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM DUAL
 WHERE EXISTS (SELECT 1 FROM VORTA_PEC.RECEBIMENTO_GADO R
                WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
    OR EXISTS (SELECT 1 FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR N
                WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
    OR EXISTS (SELECT 1 FROM VORTA_PEC.LOTE_ABATE L
                WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
    OR EXISTS (SELECT 1 FROM VORTA_PEC.ACERTO A
                WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
    OR EXISTS (SELECT 1 FROM VORTA_PEC.PESAGEM_GADO P
                WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)
)sql";

// Reads what is stored, not what the list shows, since another user may have moved the order on
// meanwhile. NVL turns a missing modification into 0, so the caller can simply test for more than
// 0.
const char* const kSqlSituacaoGravada = R"sql(
SELECT /*PRG# 3356*/ SITUACAO, NVL(ID_MODIFICA_OC, 0) ID_MODIFICA_OC
  FROM VORTA_PEC.ORDEM_COMPRA_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// SUM over no rows is null. NVL makes an order without payment forms come out as 0 percent.
const char* const kSqlSomaFormaPagamento = R"sql(
SELECT /*PRG# 7173*/ NVL(SUM(PORCENTAGEM), 0) PORCENTAGEM
  FROM VORTA_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlPlanejamentosEncerrados = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.TRANSPORTE_ANIMAL
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND DATA_ENCERRAMENTO IS NOT NULL
)sql";

// A warehouse of goods held for others (TERCEIROS 2), with an address, of
// the rancher with that code.
const char* const kSqlEstoqueTerceiro = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_MAT.V_ALMOXARIFADO A, VORTA_VEN.ENTIDADE E
 WHERE A.ID_ENTIDADE_RELACIONADA = E.ID_ENTIDADE
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND A.TERCEIROS = 2
   AND EXISTS (SELECT 1 FROM VORTA_MAT.ENDERECO_ALMOXARIFADO EA
                WHERE EA.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO)
)sql";

// Counts the company only when all three settings meet: automatic approval of prices on, quota
// control at 2 and the approval of orders at 0. Changing any one of them brings the count back to
// 0.
const char* const kSqlAprovacaoSemUso = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P, VORTA_PEC.PARAMETROS PA
 WHERE PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.APROVACAO_PRECO_ACIMA_WF = 1
   AND P.VALIDAR_COTA_OC = 2
   AND PA.APROVACAO_ORDEM_COMPRA = 0
)sql";

// Looks for receptions that still carry the given rancher and property together. The caller passes
// the values from before the edit.
const char* const kSqlRecebimentoAntigo = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.RECEBIMENTO_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND ID_ENTIDADE_PROPRIETARIO = :ID_ENTIDADE_PROPRIETARIO
)sql";

const char* const kSqlNotaEntradaDaOrdem = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_MAT.NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// Has no filter on cancellation, so a cancelled settlement counts as well.
const char* const kSqlAcertoDaOrdem = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.ACERTO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

const char* const kSqlPropriedadeDoPecuarista = R"sql(
SELECT /*PRG# 3356*/ COUNT(*) QUANTIDADE
  FROM VORTA_PEC.PROPRIEDADE_RURAL
 WHERE ID_ENTIDADE = :ID_ENTIDADE
   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
)sql";

// Whether any reception of the order has its documentation accepted.
const char* const kSqlConferenciaAssinatura = R"sql(
SELECT /*PRG# 3356*/ R.ID_ORDEM_COMPRA_GADO,
       MAX(NVL(RAS.DOCUMENTACAO_ACEITA, 0)) DOCUMENTACAO_ACEITA
  FROM VORTA_PEC.RECEBIMENTO_GADO R
  LEFT JOIN VORTA_PEC.RECEBIMENTO_GADO_ASSINATURA RAS
         ON RAS.ID_RECEBIMENTO_GADO_ASSINATURA = R.ID_RECEBIMENTO_GADO_ASSINATURA
 WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 GROUP BY R.ID_ORDEM_COMPRA_GADO
)sql";

// Expects a statement that returns a column named QUANTIDADE. The counting queries here have no
// GROUP BY, so they return one row even when nothing matches, and the result is then 0.
double Contagem(const char* Sql, const std::vector<std::pair<std::string, Variant>>& Parametros) {
  auto q = AbreQuery(Sql, Parametros);
  return ValorOuZero(q->FieldByName("QUANTIDADE")->Value());
}

// Asks a counting query about the list's current order. A closed or empty list has no order to ask
// about and gives false without touching the database.
bool Existe(TQuery* MainTable, const char* Sql) {
  if (!MainTable->Active() || MainTable->IsEmpty()) return false;
  return Contagem(Sql, {{"ID_ORDEM_COMPRA_GADO",
                         MainTable->FieldByName("Número Ordem Compra")->AsVariant()}}) > 0;
}

// A refusal told in a box captioned "Atenção", then the silent abort.
[[noreturn]] void RecusaCaixa(const std::string& Mensagem) {
  // The person has already read the reason in this box, so Abort only has to stop the operation
  // without a second message.
  Application().MessageBox(Mensagem, "Atenção", MB_OK | MB_ICONWARNING);
  Abort();
}

// A value a person may leave out: Null or 0.
bool Vazio(const Variant& Valor) { return Valor.IsNull() || ValorOuZero(Valor) == 0; }

// Compares with the value from before the edit, so it tells something only for a row in edit.
// Callers test the state first.
bool Mudou(TField* Campo) { return !(Campo->OldValue() == Campo->Value()); }

// Percentages of payment forms are compared as the database adds them, not
// as binary fractions do.
double Percentual(double valor) { return std::round(valor * 1e6) / 1e6; }

}  // namespace

// True from the first released carcass on.
bool TF_OrdemCompra::VerificaExisteAbate() { return Existe(MainTable, kSqlExisteAbate); }

bool TF_OrdemCompra::VerificaExisteEscalaAbate() {
  return Existe(MainTable, kSqlExisteEscalaAbate);
}

// ---- the gate of every post ----------------------------------------------------------

void TF_OrdemCompra::MainTableBeforePost(TDataSet& DataSet) {
  // The steps below run in order and the first refusal ends the post. Step 5 writes to other
  // tables, and steps 12, 13 and 22 fill fields of the row being posted. Fields are read from the
  // DataSet argument, so the values checked are the ones about to be stored.
  auto campo = [&DataSet](const char* nome) { return DataSet.FieldByName(nome); };
  // Insert and edit are kept apart because several steps compare old and new values, which a new
  // row does not have.
  const bool inserindo = DataSet.State() == dsInsert;
  const bool editando = DataSet.State() == dsEdit;
  // The detail's edits take the focus after a refusal while it is showing.
  TF_OrdemCompraDetalhe* detalhe =
      F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->Showing() ? F_OrdemCompraDetalhe : nullptr;
  // These stay null when the post comes from the planner or a status button. The refusal is then
  // shown without moving the focus.
  TWinControl* editPecuarista = detalhe ? detalhe->DBEdit2 : nullptr;
  TWinControl* editPropriedade = detalhe ? detalhe->DBEdit3 : nullptr;
  TWinControl* editProcedencia =
      detalhe ? detalhe->FindComponent<TWinControl>("DBEdt_Procedencia") : nullptr;
  // A new order has its number as well, given by MainTableAfterInsert, so the queries below can
  // use it before the row is stored.
  const Variant numero = campo("Número Ordem Compra")->AsVariant();
  const Variant empresa = EmpresaSelecionada();
  // Limited to edits: steps 1 and 5 protect or update what was recorded for the earlier rancher
  // and property.
  const bool partesMudaram =
      editando && (Mudou(campo("Código Pecuarista")) || Mudou(campo("ID_PROPRIEDADE_RURAL")));

  // 1 A closed slaughter schedule keeps the rancher and the property.
  if (partesMudaram && VerificaExisteEscalaAbate())
    Recusa(
        "ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, "
        "não será possivel alterar Pecuarista e Propriedade Rural.");

  // 2
  if (campo("Código Pecuarista")->IsNull())
    Recusa("ATENÇÃO! É necessário informar o Pecuarista!", mtWarning, editPecuarista);
  // The steps on the tax number, the ownership and the block all look the property up by this id,
  // so it must be present before them.
  if (campo("ID_PROPRIEDADE_RURAL")->IsNull())
    Recusa("ATENÇÃO! É necessário informar a Propriedade Rural!", mtWarning, editPropriedade);

  // 3
  if (editando) {
    // Only the first row is read, the reception with the lowest id. An order without receptions
    // passes.
    auto recebimento = AbreQuery(kSqlRecebimentoPecuarista, {{"ordem_compra", numero}});
    if (!recebimento->IsEmpty() &&
        ValorOuZero(recebimento->FieldByName("PECUARISTA_PRINCIPAL")->Value()) == 1 &&
        recebimento->FieldByName("Pecuarista")->AsVariant() == campo("Código Pecuarista")->Value())
      RecusaCaixa(
          "Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou "
          "Propriedade da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no "
          "Recebimento!");
  }

  // 4 A legal-person rancher's CNPJ must be active at the tax authority.
  if (inserindo || (editando && Mudou(campo("ID_PROPRIEDADE_RURAL")))) {
    // Not asked again on an edit that keeps the property, which spares a call to the outside
    // service on each save. When no row joins rancher and property the check is passed over.
    auto cnpj = AbreQuery(kSqlCnpjPecuarista,
                          {{"ID_PROPRIEDADE_RURAL", campo("ID_PROPRIEDADE_RURAL")->Value()},
                           {"ID_ENTIDADE_PROPRIETARIO", campo("ID_PECUARISTA")->Value()}});
    if (!cnpj->IsEmpty() && cnpj->FieldByName("TIPO_ENTIDADE")->AsString() == "J") {
      auto* sefaz = make<TF_SEFAZ>(this, "F_SEFAZ");
      // Recusa leaves by an exception, and the query form must be freed on that way too.
      ScopeExit libera([sefaz] { sefaz->Free(); });
      // Two results stop the save: 1 for a number that is not active and -1 when the service could
      // not be asked. Other results let it go on.
      const int situacao = sefaz->ConsultaCNPJ(ValorOuZero(campo("Empresa")->Value()),
                                               cnpj->FieldByName("CPF_CNPJ")->AsString(),
                                               cnpj->FieldByName("UF")->AsString());
      if (situacao == 1)
        Recusa(
            "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente.",
            mtWarning, editPecuarista);
      if (situacao == -1)
        Recusa(
            "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente novamente mais tarde.");
    }
  }

  // 5 The receptions and the producer's notes follow a new rancher or
  // property. They are written with the order's save: a save refused later
  // takes them back with it.
  if (partesMudaram && ValidaSeExistenciaAcerto() &&
      (ValidaNecessidadeAtualizaRecebimento() || ValidaNecessidadeAtualizaNotaFiscal())) {
    // A No stops the whole save before either update has run, so the order and its receptions keep
    // the same rancher.
    if (MessageDlg("Será necessário atualizar o Pecuarista e/ou Propriedade em todos os "
                   "Recebimentos e Notas Fiscais desta Ordem de Compra. Deseja continuar?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
    // The new values come from the row in edit, since the order itself is not stored yet.
    const std::vector<std::pair<std::string, Variant>> novos = {
        {"ID_PROPRIEDADE_RURAL", campo("ID_PROPRIEDADE_RURAL")->Value()},
        {"ID_ENTIDADE_PROPRIETARIO", campo("ID_ENTIDADE_PROPRIETARIO")->Value()},
        {"ID_ORDEM_COMPRA_GADO", numero}};
    ExecutaSQL(kSqlAtualizaRecebimentos, novos);
    ExecutaSQL(kSqlAtualizaNotasProdutor, novos);
  }

  // 6
  if (!Vazio(campo("ID_ENTIDADE_PROPRIETARIO")->Value()) &&
      !Vazio(campo("ID_PROPRIEDADE_RURAL")->Value()) &&
      !ValidaPropriedade(campo("ID_PROPRIEDADE_RURAL")->Value(),
                         campo("ID_ENTIDADE_PROPRIETARIO")->Value()))
    Abort();

  // 7
  auto abreSituacaoPropriedade = [this](const Variant& propriedade) {
    // Built at the first post and kept in the member for later ones.
    if (!Q_VerificaSituacao)
      Q_VerificaSituacao = QueryDaTela(this, "Q_VerificaSituacao", kSqlVerificaSituacaoPropriedade);
    // Closed before the parameter changes, so that opening it reads the new property and not the
    // rows of the last one.
    Q_VerificaSituacao->Close();
    Q_VerificaSituacao->ParamByName("id_propriedade_rural").SetValue(propriedade);
    Q_VerificaSituacao->Open();
  };
  // The result stays open for step 10, which judges it through the same member. Nothing between
  // may reopen this query for another property.
  abreSituacaoPropriedade(campo("ID_PROPRIEDADE_RURAL")->Value());

  // 8 Every batch invoiced: the order is settled.
  auto faturada = AbreQuery(kSqlOrdemFaturada, {{"ID_ORDEM_COMPRA_GADO", numero}});
  // The rows are sorted with 0 first, so a first row of 1 means that no batch is left at 0.
  // Batches with 1 and 0 put the 0 on top and the save goes on. An order without batches has no
  // row and passes too.
  if (!faturada->IsEmpty() && ValorOuZero(faturada->FieldByName("FATURADA")->Value()) == 1)
    Recusa("Operação não Permitida!\r\nOrdem de Compra Faturada!");

  // 9
  if (ValorOuZero(campo("UTILIZA_VALIDADE_OC")->Value()) == 1 && editando && detalhe &&
      !campo("DATA_VALIDADE")->IsNull() && !campo("Data Abate")->IsNull() &&
      campo("DATA_VALIDADE")->AsDateTime().Value < campo("Data Abate")->AsDateTime().Value)
    Recusa(
        "Operação não Permitida!\r\nA Data do Abate não poderá ser maior que a Data de Validade "
        "da Ordem de Compra!");

  // 10 A blocked property, of the negotiation or of the reception.
  auto bloqueada = [this] {
    // Blocked means that the latest history row is of type "B" and its approval is not "A". A
    // property without history passes.
    if (!Q_VerificaSituacao->IsEmpty() &&
        Q_VerificaSituacao->FieldByName("Tipo")->AsString() == "B" &&
        Q_VerificaSituacao->FieldByName("SITUACAO_APROVACAO")->AsString() != "A")
      RecusaCaixa("Atenção! Propriedade Rural Bloqueada!\rMotivo: " +
                  Q_VerificaSituacao->FieldByName("Motivo")->AsString());
  };
  // The negotiation's property must be judged before the query is reopened for the reception's,
  // which replaces its rows.
  bloqueada();
  // The reception's property is optional, and Null or 0 skips the second look.
  if (!Vazio(campo("ID_PROPRIEDADE_RURAL_RECEB")->Value())) {
    abreSituacaoPropriedade(campo("ID_PROPRIEDADE_RURAL_RECEB")->Value());
    bloqueada();
  }

  // 11 The slaughter day within the company's days around today; without
  // the parameter no day is.
  auto janela = AbreQuery(kSqlJanelaAbate, {{"CODIGO_EMPRESA", campo("Empresa")->Value()}});
  // Without a parameter row both ends stay null, and the test below then refuses.
  const Variant abaixo =
      janela->IsEmpty() ? Variant() : janela->FieldByName("DATA_ABAIXO")->Value();
  const Variant acima = janela->IsEmpty() ? Variant() : janela->FieldByName("DATA_ACIMA")->Value();
  const Variant abate = campo("Data Abate")->Value();
  // The null tests come first because the comparisons after them need real dates. Both ends of the
  // window are still allowed: only a day before the first or after the last is refused.
  if (abaixo.IsNull() || acima.IsNull() || abate.IsNull() ||
      abate.AsDateTime().Value < abaixo.AsDateTime().Value ||
      abate.AsDateTime().Value > acima.AsDateTime().Value) {
    // A missing end is printed as day 0 of the date type, so an odd old date in this message
    // points to a missing company parameter.
    MessageDlg("A Data do Abate deve estar entre: " +
                   FormatDateTime("dd/mm/yyyy", abaixo.IsNull() ? 0 : abaixo.AsDateTime().Value) +
                   " A " +
                   FormatDateTime("dd/mm/yyyy", acima.IsNull() ? 0 : acima.AsDateTime().Value),
               mtWarning, {mbOK});
    // The message has already been shown, so the focus is set by hand and Abort ends the save.
    // CanFocus is asked first because focusing a disabled or hidden control raises an error.
    if (detalhe && detalhe->DBDateAbate->CanFocus()) detalhe->DBDateAbate->SetFocus();
    Abort();
  }

  // 12 The order's place among the orders of its slaughter day.
  if (inserindo || (editando && Mudou(campo("Data Abate"))))
    campo("CAMPO_RESOURCE")
        ->SetAsFloat(Contagem(kSqlOrdensDoDiaVerificacoes,
                              {{"DATA_ABATE", abate}, {"ID_ORDEM_COMPRA_GADO", numero}}));

  // 13 The planner's text of the order.
  auto nome = [](const Variant& codigo) -> std::string {
    // A missing code or an unknown one gives an empty name, so the label keeps its four lines.
    // Names are cut at 20 characters.
    if (Vazio(codigo)) return "";
    auto q = AbreQuery(kSqlNomeEntidade, {{"CODIGO_ENTIDADE", codigo}});
    return q->IsEmpty() ? "" : Copy(q->FieldByName("NOME")->AsString(), 1, 20);
  };
  // Rebuilt at each post, so a change of rancher, adviser or head count reaches the planner with
  // the same save.
  campo("NUMERO_DESCRICAO_OC")
      ->SetAsString("O.C: Nº " + FloatToStr(ValorOuZero(numero)) +
                    "\r\nPec: " + nome(campo("Código Pecuarista")->Value()) +
                    "\r\nAss: " + nome(campo("Código Assessor")->Value()) +
                    "\r\nCabeças: " + FloatToStr(ValorOuZero(campo("CABECA")->Value())));

  // Reads one switch of the company's purchase parameters. With no row it gives 0, which leaves
  // the checks that compare with 1 or 2 turned off until step 16 refuses the missing parameters.
  auto compra = [this](const char* coluna) {
    return Q_Parametro_Compra->Active() && !Q_Parametro_Compra->IsEmpty()
               ? ValorOuZero(Q_Parametro_Compra->FieldByName(coluna)->Value())
               : 0.0;
  };
  // 14
  if (campo("NUMERO_CAR")->IsNull() && compra("VALIDA_CADAST_AMBIENTAL_RURAL") == 1)
    Recusa(
        "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não "
        "possui o Cadastro Ambiental.");
  // 15
  if (campo("Código Funcionário")->IsNull() && compra("INFORMAR_COMPRADOR_OC") == 1)
    Recusa(
        "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não "
        "possui o Comprador Informado.");

  // 16
  const std::string codigoEmpresa = FloatToStr(ValorOuZero(empresa));
  // Two tables hold the company's settings, and each is asked for on its own so that the message
  // tells which one is missing.
  if (Contagem(kSqlParametroCompraExiste, {{"CODIGO_EMPRESA", empresa}}) == 0)
    Recusa("Não existe parametros de Ordem de Compra de Gado configurado para a empresa " +
           codigoEmpresa + ".");
  if (Contagem(kSqlParametrosExiste, {{"CODIGO_EMPRESA", empresa}}) == 0)
    Recusa("Não existe parametros de Compra de Gado configurado para a empresa " + codigoEmpresa +
           ".");

  // 17
  if (!validarOCTerceiro())
    Recusa(
        "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
        "Pecuarista " +
            campo("Código Pecuarista")->AsString() + " - " + campo("Pecuarista")->AsString(),
        mtWarning, editPecuarista);

  // 18
  if ((ValorOuZero(campo("RASTREADO")->Value()) == 1 ||
       ValorOuZero(ValorConfiguracao("UTILIZA_RASTREABILIDADE")) == 1) &&
      Trim(campo("SIGLA")->AsString()).empty())
    Recusa(
        "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é "
        "obrigatório informar a procedência para todas as compras efetuadas, mesmo não sendo "
        "animais Rastreados!",
        mtWarning, editProcedencia);

  // 19
  if (ValorOuZero(campo("HABILITADO_UE")->Value()) == 1 &&
      Vazio(campo("ID_DESTINO_ABATE")->Value()))
    Recusa(
        "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União "
        "Européia\" marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste caso.",
        mtWarning, editProcedencia);

  // 20
  if (!Vazio(campo("ID_ENTIDADE_ACESSOR")->Value()) &&
      EntidadeAtiva(campo("ID_ENTIDADE_ACESSOR")->Value()) == 0)
    Recusa(
        "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro "
        "de Entidades! ",
        mtError);
  // The rancher is known by code in the first test and by entity id in the second, as the two
  // fields carry different keys of the same person.
  if (!Vazio(campo("Código Pecuarista")->Value()) &&
      EntidadeAtiva(campo("ID_ENTIDADE_PROPRIETARIO")->Value()) == 0)
    Recusa(
        "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError);

  // 21
  if (!ValidaConferenciaAssinaturaProcedencia(DataSet)) Abort();

  // 22 Under quota control a new order takes the price table valid at its
  // slaughter day (or at its purchase day, by the parameter).
  if (compra("VALIDAR_COTA_OC") == 2) {
    // Created only when quota control is on, then kept for later posts.
    if (!QPrecoOriginacao)
      QPrecoOriginacao = QueryDaTela(this, "QPrecoOriginacao", kSqlPrecoOriginacao);
    // The parameter at 1 takes the purchase day, otherwise the slaughter day counts. For an order
    // bought on 1 May for slaughter on 20 May, a table valid from 10 May is found only in the
    // second case.
    const Variant data = compra("COTA_ABATE_DATA_DIGITACAO") == 1 ? campo("Data")->Value() : abate;
    QPrecoOriginacao->Close();
    QPrecoOriginacao->ParamByName("codigo_empresa").SetValue(empresa);
    QPrecoOriginacao->ParamByName("data_filtro").SetValue(data);
    QPrecoOriginacao->Open();
    // Only a new order is given a table. An edited one keeps the table it was bought under, even
    // if its slaughter day has moved into the validity of another.
    if (inserindo) {
      if (QPrecoOriginacao->IsEmpty())
        Recusa("Atenção! Não existe tabela de Preço vigente na data " +
                   FormatDateTime("dd/mm/yyyy", data.IsNull() ? 0 : data.AsDateTime().Value) +
                   ". Por favor verifique!",
               mtError);
      // If several tables are valid on the day, the first row wins, which by the query's order is
      // the lowest id.
      campo("ID_PRECO_ORIGINACAO")
          ->SetValue(QPrecoOriginacao->FieldByName("ID_PRECO_ORIGINACAO")->Value());
    }
  }

  // 23
  if (!Vazio(campo("ID_PROPRIEDADE_RURAL_RECEB")->Value()) &&
      campo("ID_PROPRIEDADE_RURAL_RECEB")->Value() == campo("ID_PROPRIEDADE_RURAL")->Value())
    Recusa(
        "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por "
        "favor verifique!",
        mtError);
}

// Runs before the row is removed. A refusal leaves by an exception, so the deletes below are
// reached only when nothing depends on the order.
void TF_OrdemCompra::MainTableBeforeDelete(TDataSet& DataSet) {
  // The four statements below share this one parameter, taken from the row being deleted and not
  // from the list's selection.
  const std::vector<std::pair<std::string, Variant>> ordem = {
      {"ID_ORDEM_COMPRA_GADO", DataSet.FieldByName("Número Ordem Compra")->AsVariant()}};
  // The database has no constraint to refuse it: asked inside the delete's
  // transaction, so that nothing recorded meanwhile is orphaned.
  if (ValorOuZero(AbreQuery(kSqlDependenciasOrdem, ordem)->FieldByName("QUANTIDADE")->Value()) > 0)
    Recusa(
        "Atenção! Existe Recebimento Gado, Nota Fiscal do Produtor, Lote de Abate, Acerto e/ou Pesagem lançados para esta Ordem de Compra, antes de Excluir a Ordem de Compra é necessário que sejam excluídos!",
        mtInformation);
  ExecutaSQL(kSqlExcluiModificaItem, ordem);
  ExecutaSQL(kSqlExcluiModificaPrazo, ordem);
  ExecutaSQL(kSqlExcluiModifica, ordem);
}

// ---- the smaller checks ---------------------------------------------------------------

bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento) {
  auto q = AbreQuery(
      kSqlSituacaoGravada,
      {{"ID_ORDEM_COMPRA_GADO", MainTable->FieldByName("Número Ordem Compra")->AsVariant()}});
  // No stored row means a new order, which has no situation that could forbid anything.
  if (q->IsEmpty()) return true;
  // An order tied to a modification may be changed whatever its situation, so this comes before
  // the situation is looked at.
  if (ValorOuZero(q->FieldByName("ID_MODIFICA_OC")->Value()) > 0) return true;
  const std::string situacao = q->FieldByName("SITUACAO")->AsString();
  // When the detail allows including, the refusals for approved and for received orders are
  // lifted. Cancelled and calculated orders are refused all the same.
  const bool inclui = F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->habilitaBotaoInclui();
  const char* mensagem = nullptr;
  // A received order is refused only when the caller asks for it through validar_recebimento. With
  // false, "RE" passes just like "PE".
  if (situacao == "AP" && !inclui)
    mensagem = "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!";
  else if (situacao == "CA")
    mensagem = "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!";
  else if (situacao == "AC")
    mensagem = "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!";
  else if (situacao == "RE" && validar_recebimento && !inclui)
    mensagem =
        "ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi "
        "recebida!";
  if (!mensagem) return true;
  Application().MessageBox(mensagem, "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}

// Returns quietly when the payment forms reach 100 percent and otherwise leaves by a refusal. It
// has no result, so callers need no test after it.
void TF_OrdemCompra::validaFormaPagamento(const Variant& id_ordem_compra) {
  auto q = AbreQuery(kSqlSomaFormaPagamento, {{"ID_ORDEM_COMPRA_GADO", id_ordem_compra}});
  // The sum is rounded to six decimals before the comparison. Forms of 33.33, 33.33 and 33.34 may
  // add up to a hair under 100 in binary, and rounding brings them to 100, while a real 99.99
  // stays below.
  const double soma = Percentual(ValorOuZero(q->FieldByName("PORCENTAGEM")->Value()));
  if (soma >= 100) return;
  Recusa(
      "Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento "
      "seja igual a 100%! \rPercentual informado na Ordem de Compra: " +
          FloatToStr(soma) + "%!",
      mtError);
}

// Only a planning with an end date blocks reopening. One still under way, or none at all, lets it
// pass.
bool TF_OrdemCompra::ValidaPlanejamentos() {
  if (!Existe(MainTable, kSqlPlanejamentosEncerrados)) return true;
  MessageDlg(
      "ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de "
      "transporte finalizado para a mesma.\rPara realizar essa operação será necessário desfazer "
      "a finalização do(s) planejamento(s) de transporte desta ordem de compra!",
      mtWarning, {mbOK});
  return false;
}

// Concerns only orders of slaughter type "T". Others pass without a query, and so does an order
// without a rancher.
bool TF_OrdemCompra::validarOCTerceiro() {
  const Variant pecuarista = MainTable->FieldByName("Código Pecuarista")->Value();
  if (MainTable->FieldByName("TIPO_ABATE")->AsString() != "T" || Vazio(pecuarista)) return true;
  return Contagem(kSqlEstoqueTerceiro, {{"CODIGO_ENTIDADE", pecuarista}}) > 0;
}

// The count is above 0 only for the conflicting settings, so 0 is the good case. It shows its own
// message, and the caller only has to stop.
bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela() {
  if (Contagem(kSqlAprovacaoSemUso, {{"CODIGO_EMPRESA", EmpresaSelecionada()}}) == 0) return true;
  MessageDlg(
      "Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. "
      "É ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra "
      "de Matéria-Prima",
      mtWarning, {mbOK});
  return false;
}

// Asks with the rancher and property from before the edit, because the stored receptions still
// carry those. The new values would find nothing to update.
bool TF_OrdemCompra::ValidaNecessidadeAtualizaRecebimento() {
  try {
    return Contagem(kSqlRecebimentoAntigo,
                    {{"ID_ORDEM_COMPRA_GADO",
                      MainTable->FieldByName("Número Ordem Compra")->AsVariant()},
                     {"ID_PROPRIEDADE_RURAL",
                      MainTable->FieldByName("ID_PROPRIEDADE_RURAL")->OldValue()},
                     {"ID_ENTIDADE_PROPRIETARIO",
                      MainTable->FieldByName("ID_ENTIDADE_PROPRIETARIO")->OldValue()}}) > 0;
  } catch (const Exception&) {
    return false;  // cannot tell: nothing to update
  }
}

// The entry notes are looked for by the order alone, so unlike the check on receptions it needs no
// old values.
bool TF_OrdemCompra::ValidaNecessidadeAtualizaNotaFiscal() {
  try {
    return Existe(MainTable, kSqlNotaEntradaDaOrdem);
  } catch (const Exception&) {
    return false;  // cannot tell: nothing to update
  }
}

// True means that there is no settlement. The gate reads it as leave to update the receptions, so
// a settled order keeps the parties it was settled with.
bool TF_OrdemCompra::ValidaSeExistenciaAcerto() {
  try {
    return !Existe(MainTable, kSqlAcertoDaOrdem);
  } catch (const Exception&) {
    return false;  // cannot tell: the receptions are left as they are
  }
}

// Both ids must meet in one property row. It only shows the message and returns false, and the
// gate has to end the save itself.
bool TF_OrdemCompra::ValidaPropriedade(const Variant& id_propriedade,
                                       const Variant& id_proprietario) {
  if (Contagem(kSqlPropriedadeDoPecuarista,
               {{"ID_ENTIDADE", id_proprietario}, {"ID_PROPRIEDADE_RURAL", id_propriedade}}) > 0)
    return true;
  MessageDlg("ATENÇÃO! A proriedade rural informada não pertence a este produtor.", mtWarning,
             {mbOK});
  return false;
}

// A free function that reads everything from the DataSet it is given, so it does not depend on
// which form holds the order.
bool ValidaConferenciaAssinaturaProcedencia(TDataSet& DataSet) {
  TField* destino = DataSet.FieldByName("ID_DESTINO_ABATE");
  const bool novo = DataSet.State() == dsInsert;
  const bool mudou = DataSet.State() == dsEdit && !(destino->OldValue() == destino->Value());
  // A stored order whose destination has not changed is not checked again, so other edits to it
  // are not held up.
  if (!novo && !mudou) return true;
  // The destination itself says whether it demands a checked signature. Without a value of 1, a
  // missing destination included, there is nothing to check.
  const Variant exige = BuscaValorCampo("vorta_pec.destino_abate", "exige_conferencia_assinatura",
                                        "id_destino_abate", destino->Value());
  if (ValorOuZero(exige) != 1) return true;
  const Variant ordem = DataSet.FieldByName("ID_ORDEM_COMPRA_GADO")->Value();
  auto q = AbreQuery(kSqlConferenciaAssinatura, {{"ID_ORDEM_COMPRA_GADO", ordem}});
  // The query takes the maximum over the receptions, so one accepted reception is enough: values 0
  // and 1 give 1 and pass, 0 and 0 are refused. No row means no reception yet, and the destination
  // may be chosen freely.
  if (q->IsEmpty() || ValorOuZero(q->FieldByName("DOCUMENTACAO_ACEITA")->Value()) != 0) return true;
  MessageDlg("Atenção! Não é permitido informar a Procedência " +
                 DataSet.FieldByName("SIGLA")->AsString() + " pois a Ordem de Compra " +
                 FloatToStr(ValorOuZero(ordem)) +
                 " possui Recebimento sem Conferência de Assinatura ou com a Documentação "
                 "Recusada.",
             mtWarning, {mbOK});
  return false;
}

}  // namespace vorta
