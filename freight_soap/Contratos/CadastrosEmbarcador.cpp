// The shipper's master records: operation types, cargo types, vehicle
// models.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosCadastrosEmbarcador[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.Carga:TipoOperacao Cargas=TipoOperacao2/TipoOperacao NFe=TipoOperacao2/TipoOperacao CTe=TipoOperacao2/TipoOperacao MDFe=TipoOperacao2/TipoOperacao
  Atualizar boolean opt
  BloquearEmissaoDeEntidadeSemCadastro boolean opt
  BloquearEmissaoDosDestinatario boolean opt
  CNPJsDaOperacao @arrays:ArrayOfstring opt nil
  CNPJsDestinatariosNaoAutorizados @arrays:ArrayOfstring opt nil
  CodigoIntegracao string opt nil
  Descricao string opt nil
  ModalPropostaMultimodal Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModalPropostaMultimodal opt
  TipoCobrancaMultimodal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCobrancaMultimodal opt
  TipoPropostaMultimodal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPropostaMultimodal opt
  TipoServicoMultimodal Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoServicoMultimodal opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:ModeloVeicular Cargas=ModeloVeicular2/ModeloVeicular NFe=ModeloVeicular2/ModeloVeicular CTe=ModeloVeicular2/ModeloVeicular MDFe=ModeloVeicular2/ModeloVeicular
  CodigoAgrupamentoCarga string opt nil
  CodigoIntegracao string opt nil
  CodigoInterno int opt
  Descricao string opt nil
  DivisaoCapacidade Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfDivisaoCapacidadeModeloVeicular opt nil
  QuantidadeExtraExcedenteTolerado decimal opt
  TipoModeloVeicular Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoModeloVeicularCarga opt
contract Dominio.ObjetosDeValor.Embarcador.Carga:DivisaoCapacidadeModeloVeicular Cargas=DivisaoCapacidadeModeloVeicular2/DivisaoCapacidadeModeloVeicular NFe=DivisaoCapacidadeModeloVeicular2/DivisaoCapacidadeModeloVeicular CTe=DivisaoCapacidadeModeloVeicular2/DivisaoCapacidadeModeloVeicular MDFe=DivisaoCapacidadeModeloVeicular2/DivisaoCapacidadeModeloVeicular
  Capacidade decimal opt
  Codigo int opt
  Coluna int opt nil
  Descricao string opt nil
  Piso int opt nil
  UnidadeDeMedida Dominio.ObjetosDeValor.Embarcador.Carga:UnidadeDeMedida opt nil
contract Dominio.ObjetosDeValor.Embarcador.Carga:UnidadeDeMedida Cargas=UnidadeDeMedida2/UnidadeDeMedida NFe=UnidadeDeMedida2/UnidadeDeMedida CTe=UnidadeDeMedida2/UnidadeDeMedida MDFe=UnidadeDeMedida2/UnidadeDeMedida
  Codigo int opt
  Descricao string opt nil
  UnidadeMedida Dominio.Enumeradores:UnidadeMedida opt
contract Dominio.ObjetosDeValor.Embarcador.Logistica:SubareaCliente Cargas=SubareaCliente2/SubareaCliente
  Area string opt nil
  Codigo int opt
  CodigoCliente double opt
  Descricao string opt nil
  TipoSubarea Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoTipoSubareaCliente opt
)cat";
// clang-format on

}  // namespace vorta
