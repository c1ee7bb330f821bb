// Vehicles, their models, owners, equipment and trackers.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosFrota[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.Frota:Veiculo Cargas=Veiculo4/Veiculo2 NFe=Veiculo2/Veiculo CTe=Veiculo2/Veiculo MDFe=Veiculo2/Veiculo
  Anexos Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfAnexo opt nil
  AnoFabricacao int opt
  AnoModelo int opt
  Ativo boolean opt
  CapacidadeKG int opt
  CapacidadeM3 int opt
  CapacidadeMaximaTanque decimal opt
  CentroResultado Dominio.ObjetosDeValor.Embarcador.Financeiro:CentroResultado opt nil
  Codigo int opt
  Cor string opt nil
  DataAquisicao string opt nil
  DataRetiradaCtrn string opt nil
  DataSuspensaoFim string opt nil
  DataSuspensaoInicio string opt nil
  DataValidadeGR string opt nil
  DescricaoMarcaVeiculo string opt nil
  DescricaoModeloVeiculo string opt nil
  Equipamentos Dominio.ObjetosDeValor.Embarcador.Frota:ArrayOfEquipamento opt nil
  GrupoPessoaSegmento Dominio.ObjetosDeValor.Embarcador.Pessoas:GrupoPessoa opt nil
  KilometragemAtual int opt
  MaxGross int opt
  Modelo Dominio.ObjetosDeValor.Embarcador.Frota:Modelo opt nil
  ModeloVeicular Dominio.ObjetosDeValor.Embarcador.Carga:ModeloVeicular opt nil
  MotivoBloqueio string opt nil
  Motoristas Dominio.ObjetosDeValor.Embarcador.Carga:ArrayOfMotorista opt nil
  NumeroCartaoValePedagio string opt nil
  NumeroChassi string opt nil
  NumeroContainer string opt nil
  NumeroEquipamentoRastreador string opt nil
  NumeroFrota string opt nil
  NumeroMotor string opt nil
  OrdemReboque int opt
  Placa string opt nil
  PossuiRastreador boolean opt
  PossuiTagValePedagio boolean opt nil
  Proprietario Dominio.ObjetosDeValor.Embarcador.Frota:Proprietario opt nil
  RNTC string opt nil
  Reboques Dominio.ObjetosDeValor.Embarcador.Frota:ArrayOfVeiculo opt nil
  Renavam string opt nil
  SegmentoVeiculo Dominio.ObjetosDeValor.Embarcador.Frota:SegmentoVeiculo opt nil
  Tara int opt
  TaraContainer int opt
  TecnologiaRastreador Dominio.ObjetosDeValor.Embarcador.Frota:TecnologiaRastreador opt nil
  TipoCarroceria Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoCarroceria opt
  TipoComunicacaoRastreador Dominio.ObjetosDeValor.Embarcador.Frota:TipoComunicacaoRastreador opt nil
  TipoPropriedadeVeiculo Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoPropriedadeVeiculo opt
  TipoRodado Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoRodado opt
  TipoTagValePedagio Dominio.ObjetosDeValor.Embarcador.Enumeradores:ModoCompraValePedagioTarget opt nil
  TipoVeiculo Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoVeiculo opt
  Transportador Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  UF string opt nil
  ValorContainerAverbacao decimal opt
  XCampo string opt nil
  XTexto string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Frota:Equipamento Cargas=Equipamento2/Equipamento NFe=Equipamento2/Equipamento CTe=Equipamento2/Equipamento MDFe=Equipamento2/Equipamento
  AnoFabricacao int opt
  AnoModelo int opt
  Ativo boolean opt
  CapacidadeTanque decimal opt
  CentroResultado Dominio.ObjetosDeValor.Embarcador.Financeiro:CentroResultado opt nil
  Chassi string opt nil
  Codigo int opt
  Cor string opt nil
  DataAquisicao string opt nil
  Descricao string opt nil
  Hodometro decimal opt
  Horimetro decimal opt
  Marca string opt nil
  Modelo string opt nil
  Numero string opt nil
  Renavan string opt nil
  Segmento string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Frota:Marca Cargas=Marca2/Marca NFe=Marca2/Marca CTe=Marca2/Marca MDFe=Marca2/Marca
  Ativo boolean opt
  CodigoIntegracao string opt nil
  Descricao string opt nil
  TipoVeiculo Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoVeiculo opt
contract Dominio.ObjetosDeValor.Embarcador.Frota:Modelo Cargas=Modelo2/Modelo NFe=Modelo2/Modelo CTe=Modelo2/Modelo MDFe=Modelo2/Modelo
  Ativo boolean opt
  CodigoFIPE string opt nil
  CodigoIntegracao string opt nil
  Descricao string opt nil
  Marca Dominio.ObjetosDeValor.Embarcador.Frota:Marca opt nil
  NumeroEixos int opt
  PossuiArla32 boolean opt
contract Dominio.ObjetosDeValor.Embarcador.Frota:Proprietario Cargas=Proprietario2/Proprietario NFe=Proprietario2/Proprietario CTe=Proprietario2/Proprietario MDFe=Proprietario2/Proprietario
  CIOT string opt nil
  FornecedorValePedagio Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  NumeroCompraValePedagio string opt nil
  ResponsavelValePedagio Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  TipoTACVeiculo Dominio.Enumeradores:TipoProprietarioVeiculo opt
  TransportadorTerceiro Dominio.ObjetosDeValor.Embarcador.Pessoas:Empresa opt nil
  ValorValePedagio decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Frota:SegmentoVeiculo Cargas=SegmentoVeiculo2/SegmentoVeiculo NFe=SegmentoVeiculo2/SegmentoVeiculo CTe=SegmentoVeiculo2/SegmentoVeiculo MDFe=SegmentoVeiculo2/SegmentoVeiculo
  Codigo int opt
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Frota:TecnologiaRastreador Cargas=TecnologiaRastreador2/TecnologiaRastreador NFe=TecnologiaRastreador2/TecnologiaRastreador CTe=TecnologiaRastreador2/TecnologiaRastreador MDFe=TecnologiaRastreador2/TecnologiaRastreador
  CodigoIntegracao string opt nil
  CodigoInterno int opt
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Frota:TipoComunicacaoRastreador Cargas=TipoComunicacaoRastreador2/TipoComunicacaoRastreador NFe=TipoComunicacaoRastreador2/TipoComunicacaoRastreador CTe=TipoComunicacaoRastreador2/TipoComunicacaoRastreador MDFe=TipoComunicacaoRastreador2/TipoComunicacaoRastreador
  CodigoIntegracao string opt nil
  Descricao string opt nil
)cat";
// clang-format on

}  // namespace vorta
