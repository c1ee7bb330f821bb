#include "orders/U_DigitacaoPedidoDetalheReservaPallet.h"

#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "orders/U_DigitacaoPedidoDetalheProduto.h"

namespace vorta {

// A box is offered once its product's incubation has passed, when it lies
// on a closed or open pallet in a chamber that sells and is not the
// company's separation chamber, is neither shipped nor cancelled, its
// pallet has no open separation occurrence, and neither its pallet nor the
// box itself is reserved by any item.
const char* const kSqlCaixasDisponiveis = R"sql(
SELECT /*PRG#270*/ LE.ID_LOTE_ENTRADA, LE.NUMERO_CAIXA, LE.ID_PALLET, CA.DESCRICAO CAMARA,
       EA.DESCRICAO ENDERECO,
       NVL(LE.DATA_IMPRESSA, NVL(LE.DATA_ETIQUETA, LE.DATA_PRODUCAO)) DATA_PRODUCAO,
       LE.DATA_VALIDADE, LE.QUANTIDADE, PR.FORMA_MOVIMENTACAO
  FROM VORTA_PCP.LOTE_ENTRADA LE
  JOIN VORTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
  JOIN VORTA_PCP.PALLET PA ON PA.ID_PALLET = LE.ID_PALLET
  JOIN VORTA_MAT.ENDERECO_ALMOXARIFADO EA
    ON EA.ID_ENDERECO_ALMOXARIFADO = NVL(PA.ID_ENDERECO_ALMOXARIFADO, LE.ID_ENDERECO_ALMOXARIFADO)
  JOIN VORTA_MAT.CAMARA CA ON CA.ID_CAMARA = EA.ID_CAMARA
  JOIN VORTA_MAT.ALMOXARIFADO AL ON AL.CODIGO_ALMOXARIFADO = EA.CODIGO_ALMOXARIFADO
  LEFT JOIN VORTA_VEN.PARAMETROS PM ON PM.CODIGO_EMPRESA = AL.CODIGO_EMPRESA
 WHERE LE.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO
   AND NVL(PR.PRINCIPAL, 0) = 1
   AND NVL(LE.DATA_IMPRESSA, NVL(LE.DATA_ETIQUETA, LE.DATA_PRODUCAO))
       <= SYSDATE - NVL(PR.TEMPO_INCUBACAO, 0) / 24
   AND PA.SITUACAO IN ('C', 'I')
   AND NVL(CA.NAO_DISPONIVEL_VENDA, 0) = 0
   AND CA.ID_CAMARA <> NVL(PM.ID_CAMARA_SEPARACAO, -1)
   AND NVL(LE.EXPEDIDO, 0) = 0
   AND NVL(LE.CANCELADO, 0) = 0
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.LOTE_SEPARACAO_OCORRENCIA O
                    WHERE O.ID_PALLET = LE.ID_PALLET AND O.DATA_ESTORNO IS NULL)
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_RESERVA_PALLET RP WHERE RP.ID_PALLET = LE.ID_PALLET)
   AND NOT EXISTS (SELECT 1 FROM VORTA_VEN.ITEM_RESERVA_CAIXA RC
                    WHERE RC.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)
)sql";

namespace {

// The pallets offered, each unselected at first, with what they hold
// available: the pieces of the boxes moved loose, a box for every other.
constexpr const char* kSqlSelecaoPalletsInicio = R"sql(
SELECT 0 SELECIONADO, TMP.* FROM (
SELECT T.ID_PALLET, MAX(T.CAMARA) CAMARA, MAX(T.ENDERECO) ENDERECO,
       MIN(T.DATA_PRODUCAO) MENOR_DATA_PRODUCAO, MIN(T.DATA_VALIDADE) MENOR_DATA_VALIDADE,
       SUM(CASE WHEN T.FORMA_MOVIMENTACAO = 'L' THEN NVL(T.QUANTIDADE, 0) ELSE 1 END) DISPONIVEL
  FROM ()sql";
constexpr const char* kSqlSelecaoPalletsFim = R"sql() T
 GROUP BY T.ID_PALLET) TMP
)sql";

const std::string& SqlPallets() {
  static const std::string sql =
      kSqlSelecaoPalletsInicio + std::string(kSqlCaixasDisponiveis) + kSqlSelecaoPalletsFim;
  return sql;
}

constexpr const char* kSqlInsereReservaPallet = R"sql(
INSERT INTO VORTA_VEN.ITEM_RESERVA_PALLET
  (ID_ITEM_RESERVA_PALLET, SEQUENCIAL_ITEM_PEDIDO, ID_PALLET, DATA_RESERVA, USUARIO_RESERVA,
   QUANTIDADE_RESERVADA)
VALUES
  (VORTA_VEN.SQ_ITEM_RESERVA_PALLET.NEXTVAL, :SEQUENCIAL_ITEM_PEDIDO, :ID_PALLET, SYSDATE, USER,
   :QUANTIDADE_RESERVADA)
)sql";

}  // namespace

TF_DigitacaoPedidoDetalheReservaPallet::TF_DigitacaoPedidoDetalheReservaPallet(TComponent* owner)
    : TDialogoReserva(owner, "Detalhe - Seleção de Pallet", "&Pesquisar Pallet", "TMP.ID_PALLET",
                      SqlPallets()) {
  for (auto [campo, titulo] : {std::pair{"ID_PALLET", "Pallet"},
                               {"CAMARA", "Câmara"},
                               {"ENDERECO", "Endereço"},
                               {"MENOR_DATA_PRODUCAO", "Menor Data Produção"},
                               {"MENOR_DATA_VALIDADE", "Menor Data Validade"},
                               {"DISPONIVEL", "Disponível"}}) {
    TcxGridDBColumn* c = cxGridSelecaoDBTV->CreateColumn();
    c->Caption = titulo;
    c->DataBinding.FieldName = campo;
    c->Options.Editing = false;
  }
}

// The marked pallets in the order listed, each reserving what it has up to
// what the item still misses; the walk ends once nothing is missing.
void TF_DigitacaoPedidoDetalheReservaPallet::B_GravaClick(TObject*) {
  Reserva("Deseja incluir os Pallet's selecionados na reserva?", [this] {
    double faltam = Faltam();
    const Variant item = Item()->MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsVariant();
    for (Q_Selecao->First(); !Q_Selecao->Eof() && faltam > 0; Q_Selecao->Next()) {
      if (ValorOuZero(Q_Selecao->FieldByName("SELECIONADO")->AsVariant()) != 1) continue;
      const double disponivel = ValorOuZero(Q_Selecao->FieldByName("DISPONIVEL")->AsVariant());
      Owned<TQuery> q = NovaQuery(kSqlInsereReservaPallet);
      q->ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetValue(item);
      q->ParamByName("ID_PALLET").SetValue(Q_Selecao->FieldByName("ID_PALLET")->AsVariant());
      q->ParamByName("QUANTIDADE_RESERVADA").SetAsFloat(std::min(disponivel, faltam));
      q->ExecSQL();
      faltam -= Arredonda(0, disponivel);
    }
  });
}

}  // namespace vorta
