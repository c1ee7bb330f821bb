/*
 * Places a re-invoiced order on a shipment, ties both to an occurrence bulletin, and can undo it.
 * Generation reuses the bulletin's open shipment or creates one from the order and vehicle
 * datasets, then records the link, and last closes the order and moves it there. Undoing deletes
 * the link, the items and the order, then refreshes the bulletin's dataset. The datasets are
 * members that must be in place before the calls; only the bulletin's may be missing.
 */
#include "orders/U_RefaturamentoPedido.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// A shipment counts as open while an order linked to it has a SITUACAO other than 'F' and no exit
// note with SITUACAO 'C'. NVL lets an order with a null SITUACAO through, which a plain comparison
// would drop. The earliest link comes first, and its shipment is the one used.
constexpr const char* kSqlRomaneioAberto = R"sql(
SELECT B.SEQUENCIAL_ROMANEIO
  FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO B, VORTA_VEN.PEDIDO P
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM
   AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND NVL(P.SITUACAO, ' ') <> 'F'
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_MAT.NOTA_SAIDA N
                    WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                      AND N.SITUACAO = 'C')
 ORDER BY B.ID_BOLETIM_PEDIDO_REFATURADO
)sql";

constexpr const char* kSqlCriaRomaneio = R"sql(
INSERT /*PRG# 8339*/ INTO VORTA_VEN.ROMANEIO
  (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO,
   PLACA_VEICULO, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, LIBERADO, UF_PLACA, PLACA_CARRETA,
   PLACA_CARRETA2, CODIGO_VEICULO, EXPEDIDO)
VALUES
  (:SEQUENCIAL_ROMANEIO, :CODIGO_EMPRESA, SYSDATE, :DATA_SAIDA, :SEQUENCIAL_REGIAO_VENDA,
   :USUARIO_VISTO, :PLACA_VEICULO, :NUMERO_LACRE, :SEQUENCIAL_TRANSPORTADORA, 1, :UF_PLACA,
   :PLACA_CARRETA, :PLACA_CARRETA2, :CODIGO_VEICULO, 1)
)sql";

// The order is closed and placed on the shipment, outside any loading
// order.
constexpr const char* kSqlPoePedidoNoRomaneio = R"sql(
BEGIN
  UPDATE /*PRG# 8339*/ VORTA_VEN.PEDIDO
     SET FECHADO = 1
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  UPDATE /*PRG# 8339*/ VORTA_VEN.PEDIDO
     SET ORDEM_CARREGAMENTO = 0,
         SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;
)sql";

// An existing link is left as it is; a missing one is recorded.
constexpr const char* kSqlVinculaPedidoBoletim = R"sql(
BEGIN
  UPDATE /*PRG# 8339*/ VORTA_VEN.BOLETIM_PEDIDO_REFATURADO
     SET SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM
     AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
     AND SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  IF SQL%ROWCOUNT = 0 THEN
    INSERT /*PRG# 8339*/ INTO VORTA_VEN.BOLETIM_PEDIDO_REFATURADO
      (ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO,
       SEQUENCIAL_PEDIDO)
    VALUES
      (VORTA_VEN.SQ_BOLETIM_PEDIDO_REFATURADO.NEXTVAL, :ID_BOLETIM, :SEQUENCIAL_ROMANEIO,
       :SEQUENCIAL_PEDIDO);
  END IF;
END;
)sql";

// The link and the items go before the order whose key they carry. The link is deleted by order
// alone, whatever bulletin it belongs to, while the pending flag is cleared only on the given
// bulletin and only on request.
constexpr const char* kSqlDesfazRefaturamento = R"sql(
BEGIN
  IF :LIBERA_PENDENCIA = 1 THEN
    UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV
       SET PENDENTE_REFATURAMENTO = 0
     WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM;
  END IF;
  DELETE /*PRG# 8321*/ FROM VORTA_VEN.BOLETIM_PEDIDO_REFATURADO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  UPDATE VORTA_VEN.ITEM_PEDIDO
     SET EXPEDIDO = 0,
         QUANTIDADE_EXPEDIDO = 0,
         QUANTIDADE_PESO = 0
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM VORTA_VEN.ITEM_PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  DELETE FROM VORTA_VEN.PEDIDO
   WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
END;
)sql";

// With REFATURAMENTO 1, a pending flag of 0 gives SIM and any other value, null included, gives
// NÃO. A null REFATURAMENTO matches no branch and gives null. The alias must keep its spelling:
// the same name addresses the field in the bulletin's dataset.
constexpr const char* kSqlPendenciaBoletim = R"sql(
SELECT PENDENTE_REFATURAMENTO,
       CASE
         WHEN REFATURAMENTO = 1 AND PENDENTE_REFATURAMENTO = 0 THEN 'SIM'
         WHEN REFATURAMENTO = 1 THEN 'NÃO'
         WHEN REFATURAMENTO = 0 THEN 'NÃO'
       END DESC_RAFATURAMENTO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM
)sql";

// Runs a stage and carries its failure with the stage's own words before
// the database's.
template <class F>
void Etapa(const char* Problema, F&& Escrita) {
  // EAbort is caught first and passes unchanged; the second handler would otherwise turn it into
  // an error with a message. Any other failure leaves as a plain Exception, so callers can no
  // longer tell its original type.
  try {
    Escrita();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string(Problema) + "\r" + e.what());
  }
}

TDatabase& Banco() { return *Session().FindDatabase("Data_Base"); }

// A text column of the vehicle's shipment, Null when empty.
Variant TextoOuNulo(const std::string& Texto) { return Texto.empty() ? Variant() : Variant(Texto); }

}  // namespace

// A plate of seven characters after trimming gets a blank after the third: ABC1234 becomes ABC
// 1234. Any other length comes back exactly as given, untrimmed, so a plate already split (eight
// characters) is not split again.
std::string TRefaturamentoPedido::FormataPlaca(const std::string& Placa) {
  const std::string aparada = Trim(Placa);
  if (aparada.size() == 7) return aparada.substr(0, 3) + " " + aparada.substr(3, 4);
  return Placa;
}

// Returns 0 when the bulletin has no open shipment, which the caller takes as the sign to create
// one.
double TRefaturamentoPedido::RomaneioRefaturamentoAberto(double IdBoletim) {
  auto q = AbreQuery(kSqlRomaneioAberto, {{"ID_BOLETIM", Variant(IdBoletim)}});
  return q->IsEmpty() ? 0 : ValorOuZero(q->FieldByName("SEQUENCIAL_ROMANEIO")->Value());
}

void TRefaturamentoPedido::GeraRomaneioRefaturamento(double SequencialPedido, double IdBoletim) {
  // The shipment, the link and the order's place are one piece of work: a
  // failure in the last leaves no shipment without its order behind.
  NaTransacao(Banco(), [&] {
    // Orders of one bulletin share a shipment while it is open: if the first order created
    // shipment 80, the second finds 80 and joins it.
    double romaneio = RomaneioRefaturamentoAberto(IdBoletim);
    if (romaneio == 0) {
      Etapa("Problemas ao Gerar o Romaneio! ", [&] {
        // The number is drawn before the insert because the link and the order's update below need
        // it too.
        romaneio = ProximoSequencial("Vorta_Ven.SQ_Romaneio");
        auto texto = [this](const char* campo) {
          return RomaneioVeiculo->FieldByName(campo)->AsString();
        };
        auto placa = [&](const char* campo) { return TextoOuNulo(FormataPlaca(texto(campo))); };
        // Null and empty text both reach the database as Null.
        auto valor = [this](const char* campo) {
          const Variant v = RomaneioVeiculo->FieldByName(campo)->Value();
          return v.IsNull() || v.AsString().empty() ? Variant() : v;
        };
        // Company, departure date and region come from the current row of Pedido, not from
        // SequencialPedido, so the dataset must stand on that same order.
        ExecutaSQL(
            kSqlCriaRomaneio,
            {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)},
             {"CODIGO_EMPRESA", Pedido->FieldByName("CODIGO_EMPRESA")->Value()},
             {"DATA_SAIDA", Pedido->FieldByName("DATA_EMISSAO")->Value()},
             {"SEQUENCIAL_REGIAO_VENDA", Pedido->FieldByName("SEQUENCIAL_REGIAO_VENDA")->Value()},
             {"USUARIO_VISTO", Variant(UsuarioAtual())},
             {"PLACA_VEICULO", placa("PLACA_VEICULO")},
             {"NUMERO_LACRE", valor("NUMERO_LACRE")},
             {"SEQUENCIAL_TRANSPORTADORA", valor("SEQUENCIAL_TRANSPORTADORA")},
             {"UF_PLACA", RomaneioVeiculo->FieldByName("UF_PLACA")->Value()},
             {"PLACA_CARRETA", placa("PLACA_CARRETA")},
             {"PLACA_CARRETA2", placa("PLACA_CARRETA2")},
             {"CODIGO_VEICULO", valor("CODIGO_VEICULO")}});
      });
    }
    // Without a valid shipment number nothing is linked and the order stays as it was; no error is
    // raised.
    if (romaneio <= 0) return;
    VinculaPedidoBoletim(romaneio, SequencialPedido, IdBoletim);
    Etapa("Problemas ao Relacionar o Pedido com o Romaneio! ", [&] {
      ExecutaSQL(kSqlPoePedidoNoRomaneio, {{"SEQUENCIAL_PEDIDO", Variant(SequencialPedido)},
                                           {"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
    });
  });
}

void TRefaturamentoPedido::VinculaPedidoBoletim(double SequencialRomaneio, double SequencialPedido,
                                                double IdBoletim) {
  // The stage encloses the transaction here, so a failure raised by the transaction itself also
  // carries these words.
  Etapa("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ", [&] {
    NaTransacao(Banco(), [&] {
      ExecutaSQL(kSqlVinculaPedidoBoletim, {{"SEQUENCIAL_PEDIDO", Variant(SequencialPedido)},
                                            {"ID_BOLETIM", Variant(IdBoletim)},
                                            {"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio)}});
    });
  });
}

void TRefaturamentoPedido::DesfazRefaturamento(double SequencialPedido) {
  // Without a bulletin the id is Null, which equals no row: the pending flag is then left alone
  // even when LiberaPendencia is set.
  const Variant boletim =
      Boletim ? Boletim->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value() : Variant();
  NaTransacao(Banco(), [&] {
    ExecutaSQL(kSqlDesfazRefaturamento, {{"LIBERA_PENDENCIA", Variant(LiberaPendencia ? 1 : 0)},
                                         {"ID_BOLETIM", boletim},
                                         {"SEQUENCIAL_PEDIDO", Variant(SequencialPedido)}});
  });
  // Runs after the transaction block, so the fields are reread once the deletion is done.
  AtualizaPendenciaBoletim();
}

void TRefaturamentoPedido::AtualizaPendenciaBoletim() {
  if (!Boletim) return;
  auto q = AbreQuery(kSqlPendenciaBoletim,
                     {{"ID_BOLETIM", Boletim->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value()}});
  // Fields can be assigned only while the dataset is being edited or inserted; in any other state
  // it keeps the values it had loaded.
  if (q->IsEmpty() || (Boletim->State() != dsEdit && Boletim->State() != dsInsert)) return;
  // The row being edited still holds the flag from before the undo; the stored values replace it,
  // and posting is left to whoever began the edit.
  for (const char* campo : {"PENDENTE_REFATURAMENTO", "DESC_RAFATURAMENTO"})
    Boletim->FieldByName(campo)->SetValue(q->FieldByName(campo)->Value());
}

}  // namespace vorta
