#pragma once
// Re-invoicing a returned order: goods a client sent back are recorded in an
// occurrence bulletin; when the bulletin asks for re-invoicing, a new order
// is made for them and travels on a shipment of its own, one per bulletin.
// These routines make or reuse that shipment, link the order to it and to
// the bulletin, undo a re-invoicing order that failed and refresh the
// bulletin's pending state.
//
// The inputs come from the screen that drives the re-invoicing: the
// bulletin's record, the new order's record and a shipment whose vehicle
// the new shipment copies. No screen of the system holds a bulletin yet, so
// the routines wait for their caller.
#include <string>

#include "platform/db/DataSet.h"

namespace vorta {

class TRefaturamentoPedido {
 public:
  // ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO, DESC_RAFATURAMENTO.
  TDataSet* Boletim = nullptr;
  // CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_REGIAO_VENDA.
  TDataSet* Pedido = nullptr;
  // UF_PLACA, CODIGO_VEICULO, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2,
  // NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA.
  TDataSet* RomaneioVeiculo = nullptr;
  // Whether undoing an order releases the bulletin from its pending state.
  bool LiberaPendencia = false;

  // The shipment already made for the bulletin whose order is still open
  // (not in situation "F", no cancelled note); 0 when there is none.
  static double RomaneioRefaturamentoAberto(double IdBoletim);

  // Puts the order on the bulletin's shipment, made here when the bulletin
  // has none open, and links the three. The shipment, the link and the
  // order's place on it are written together or not at all.
  void GeraRomaneioRefaturamento(double SequencialPedido, double IdBoletim);

  // Records the link of the order to the bulletin and the shipment.
  static void VinculaPedidoBoletim(double SequencialRomaneio, double SequencialPedido,
                                   double IdBoletim);

  // Removes a re-invoicing order that could not go on, its items and its
  // link; the bulletin's shipment stays. Then refreshes the bulletin.
  void DesfazRefaturamento(double SequencialPedido);

  // Copies the bulletin's pending state from the database into its record
  // when the record is being edited.
  void AtualizaPendenciaBoletim();

  // A 7-character plate as "ABC 1234"; other plates as stored.
  static std::string FormataPlaca(const std::string& Placa);
};

}  // namespace vorta
