// The re-invoicing order of an occurrence bulletin, entered as the
// bulletin's screen enters it: a list never shown, in origin "BO", for the
// bulletin's client, and the order detail on a new order, given the
// bulletin, the vehicle its shipment copies and the routines that put the
// order on that shipment.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasSessao.h"
#include "orders/U_DigitacaoPedido.h"
#include "orders/U_DigitacaoPedido/Comum.h"
#include "orders/U_DigitacaoPedidoDetalhe.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace pedido_lista;

namespace {

// The company's latest bulletin that asks for re-invoicing and still has
// goods waiting for it, with its pending state as the re-invoicing
// routines keep it.
constexpr const char* kSqlBoletimPendente = R"sql(
SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.PENDENTE_REFATURAMENTO,
       DECODE(B.PENDENTE_REFATURAMENTO, 0, 'SIM', 'NÃO') DESC_RAFATURAMENTO,
       B.CODIGO_CLIENTE, B.SEQUENCIAL_PEDIDO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B
 WHERE B.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND B.REFATURAMENTO = 1
   AND B.PENDENTE_REFATURAMENTO = 1
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV DESC
)sql";

// The vehicle that carried the returned order, which the bulletin's new
// shipment copies; its seal closed that trip and does not go with it.
constexpr const char* kSqlVeiculoDoBoletim = R"sql(
SELECT R.UF_PLACA, R.CODIGO_VEICULO, R.PLACA_VEICULO, R.PLACA_CARRETA, R.PLACA_CARRETA2,
       CAST(NULL AS VARCHAR2(20)) NUMERO_LACRE, R.SEQUENCIAL_TRANSPORTADORA
  FROM VORTA_VEN.PEDIDO P, VORTA_VEN.ROMANEIO R
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
)sql";

}  // namespace

void RefaturaPedidoDoBoletim() {
  const double Empresa = ValorOuZero(EmpresaAtual());
  Owned<TQuery> boletim = AbreQuery(kSqlBoletimPendente, {{"CODIGO_EMPRESA", Variant(Empresa)}});
  if (boletim->IsEmpty()) {
    MessageDlg("Nenhum Boletim de Ocorrência aguardando refaturamento!", mtInformation, {mbOK}, 0);
    return;
  }
  Owned<TQuery> veiculo =
      AbreQuery(kSqlVeiculoDoBoletim,
                {{"SEQUENCIAL_PEDIDO", boletim->FieldByName("SEQUENCIAL_PEDIDO")->Value()}});

  Owned<TF_DigitacaoPedido> lista(make<TF_DigitacaoPedido>(&Application(), "F_DigitacaoPedido"));
  ScopeExit esquece([] { F_DigitacaoPedido = nullptr; });
  lista->origem = "BO";
  // The period the list would show, which a new order's dates start from.
  const std::string hoje = FormatDateTime("dd/mm/yyyy", DataHoraServidor());
  lista->Data->SetText(hoje);
  lista->DataFinal->SetText(hoje);
  lista->CODIGO_CLIENTE_REFATURAMENTO =
      ValorOuZero(boletim->FieldByName("CODIGO_CLIENTE")->Value());
  // The list holds no order: the detail enters the bulletin's new one.
  AbreListaNoPedido(*lista, Empresa, 0, DataHoraServidor());

  Owned<TF_DigitacaoPedidoDetalhe> detalhe(
      make<TF_DigitacaoPedidoDetalhe>(lista.get(), "F_DigitacaoPedidoDetalhe"));
  F_DigitacaoPedidoDetalhe = detalhe.get();
  ScopeExit esqueceDetalhe([] { F_DigitacaoPedidoDetalhe = nullptr; });
  detalhe->LigaBoletim(boletim.get(), veiculo.get(), false);
  lista->novo = true;
  detalhe->NovoRegistro(lista->MainTable);
}

}  // namespace vorta
