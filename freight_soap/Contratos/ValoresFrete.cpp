// Freight values, their components and taxes.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosValoresFrete[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:CentroResultado Cargas=CentroResultado4/CentroResultado2 CTe=CentroResultado3/CentroResultado
  CodigoIntegracao string opt nil
  Valor decimal opt
contract Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil:ContaContabil Cargas=ContaContabil2/ContaContabil CTe=ContaContabil2/ContaContabil
  CodigoIntegracao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Financeiro:CentroResultado Cargas=CentroResultado3/CentroResultado NFe=CentroResultado2/CentroResultado CTe=CentroResultado4/CentroResultado2 MDFe=CentroResultado2/CentroResultado
  Codigo int opt
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Financeiro:Justificativa Cargas=Justificativa2/Justificativa
  Codigo int opt
  CodigoIntegradao string opt nil
  Descricao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Financeiro:PlanoDeConta Cargas=PlanoDeConta2/PlanoDeConta NFe=PlanoDeConta2/PlanoDeConta
  Codigo int opt
  CodigoIntegracao string opt nil
  Descricao string opt nil
  Plano string opt nil
contract Dominio.ObjetosDeValor.Embarcador.Frete:Componente Cargas=Componente2/Componente NFe=Componente2/Componente CTe=Componente2/Componente
  CodigoIntegracao string opt nil
  Descricao string opt nil
  TipoComponenteFrete Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoComponenteFrete opt
contract Dominio.ObjetosDeValor.Embarcador.Frete:ComponenteAdicional Cargas=ComponenteAdicional2/ComponenteAdicional NFe=ComponenteAdicional2/ComponenteAdicional CTe=ComponenteAdicional2/ComponenteAdicional
  Componente Dominio.ObjetosDeValor.Embarcador.Frete:Componente opt nil
  DescontarValorTotalAReceber boolean opt
  IncluirBaseCalculoICMS boolean opt
  ValorComponente decimal opt
contract Dominio.ObjetosDeValor.Embarcador.Frete:FreteRota Cargas=FreteRota2/FreteRota
  Codigo string opt nil
  DescricaoDestinos string opt nil
  Destino string opt nil
  ModeloVeicularCarga string opt nil
  Origem string opt nil
  Tabela string opt nil
  TipoCarga string opt nil
  ValorFrete decimal opt
  ValorFreteAPagar decimal opt
  ValorFreteLeilao decimal opt
  ValorFreteOperador decimal opt
  ValorFreteTabelaFrete decimal opt
  ValorPedagio decimal opt
  rotaSemFrete anyType opt nil
  situacao Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoRetornoFreteRota opt
  tabelas anyType opt nil
contract Dominio.ObjetosDeValor.Embarcador.Frete:FreteValor Cargas=FreteValor2/FreteValor NFe=FreteValor2/FreteValor CTe=FreteValor2/FreteValor
  ComponentesAdicionais Dominio.ObjetosDeValor.Embarcador.Frete:ArrayOfComponenteAdicional opt nil
  FreteFilialEmissora decimal opt
  FreteProprio decimal opt
  ICMS Dominio.ObjetosDeValor.Embarcador.ICMS:ICMS opt nil
  ISS Dominio.ObjetosDeValor.Embarcador.ISS:ISS opt nil
  ValorAReceberSemImpostoIncluso decimal opt
  ValorPrestacaoServico decimal opt
  ValorTotalAReceber decimal opt
contract Dominio.ObjetosDeValor.Embarcador.ICMS:ICMS Cargas=ICMS2/ICMS NFe=ICMS2/ICMS CTe=ICMS2/ICMS
  Aliquota decimal opt
  CST string opt nil
  ExibirNaDacte boolean opt
  IncluirICMSBC boolean opt
  ObservacaoCTe string opt nil
  PercentualInclusaoBC decimal opt
  PercentualReducaoBC decimal opt
  SimplesNacional boolean opt
  ValorBaseCalculoICMS decimal opt
  ValorCreditoPresumido decimal opt
  ValorICMS decimal opt
  ValorTotalTributos decimal opt
contract Dominio.ObjetosDeValor.Embarcador.ISS:ISS Cargas=ISS2/ISS NFe=ISS2/ISS CTe=ISS2/ISS
  Aliquota decimal opt
  IncluirISSBaseCalculo boolean opt
  PercentualRetencao decimal opt
  ValorBaseCalculoISS decimal opt
  ValorISS decimal opt
  ValorRetencaoISS decimal opt
)cat";
// clang-format on

}  // namespace vorta
