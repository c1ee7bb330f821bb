// The records only the NF-e service uses.
#include "freight_soap/Contratos/Catalogo.h"

namespace vorta {

// clang-format off
extern const char kContratosNFe[] = R"cat(
contract Dominio.ObjetosDeValor.Embarcador.NFe:CanhotoAvulso NFe=CanhotoAvulso2/CanhotoAvulso
  DataEmissao string opt nil
  Destinatario Dominio.ObjetosDeValor.Embarcador.Pessoas:Pessoa opt nil
  Numero int opt
  PDF string opt nil
  SituacaoCanhoto Dominio.ObjetosDeValor.Embarcador.Enumeradores:SituacaoCanhoto opt
contract Dominio.ObjetosDeValor.Embarcador.NFe:CanhotoNotaFiscal NFe=CanhotoNotaFiscal2/CanhotoNotaFiscal
  Arquivo string opt nil
  Extensao string opt nil
contract Dominio.ObjetosDeValor.Embarcador.NFe:NotaFiscalChave NFe=NotaFiscalChave2/NotaFiscalChave
  ChaveNFe string opt nil
  NumeroFatura string opt nil
  Status Dominio.ObjetosDeValor.Embarcador.Enumeradores:StatusNfe opt
  TipoNotaFiscalIntegrada Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoNotaFiscalIntegrada opt
contract Dominio.ObjetosDeValor.Embarcador.NFe:TokenNF NFe=TokenNF2/TokenNF
  AverbacaoNF Dominio.ObjetosDeValor.Embarcador.Carga:Averbacao opt nil
  TipoNotaFiscalIntegrada Dominio.ObjetosDeValor.Embarcador.Enumeradores:TipoNotaFiscalIntegrada opt
  Token string opt nil
contract Dominio.ObjetosDeValor.MDFe:ValePedagio NFe=ValePedagio2/ValePedagio MDFe=ValePedagio2/ValePedagio
  CNPJFornecedor string opt nil
  CNPJResponsavel string opt nil
  CodigoAgendamentoPorto string opt nil
  NumeroComprovante string opt nil
  QuantidadeEixos int opt
  TipoCompra Dominio.Enumeradores:TipoCompraValePedagio opt nil
  ValorValePedagio decimal opt
contract Dominio.ObjetosDeValor.WebService.NFe:DadosNotaFiscal NFe=DadosNotaFiscal2/DadosNotaFiscal
  Chave string opt nil
  CodigoIntegracaoDestinatario string opt nil
  CodigoIntegracaoEmitente string opt nil
  Numero int opt
  NumeroCarga string opt nil
  Serie string opt nil
contract VEZ.WebService:PaginacaoOfCanhoto6G1AQy_Sx NFe=PaginacaoOfCanhoto6G1AQy_Sx2/PaginacaoOfCanhoto6G1AQy_Sx
  Itens Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfCanhoto opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfCanhotoAvulso6G1AQy_Sx NFe=PaginacaoOfCanhotoAvulso6G1AQy_Sx2/PaginacaoOfCanhotoAvulso6G1AQy_Sx
  Itens Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfCanhotoAvulso opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfDadosNotaFiscalgj5B5PAD NFe=PaginacaoOfDadosNotaFiscalgj5B5PAD2/PaginacaoOfDadosNotaFiscalgj5B5PAD
  Itens Dominio.ObjetosDeValor.WebService.NFe:ArrayOfDadosNotaFiscal opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:PaginacaoOfNotaFiscal6G1AQy_Sx NFe=PaginacaoOfNotaFiscal6G1AQy_Sx2/PaginacaoOfNotaFiscal6G1AQy_Sx
  Itens Dominio.ObjetosDeValor.Embarcador.NFe:ArrayOfNotaFiscal opt nil
  NumeroTotalDeRegistro int opt
contract VEZ.WebService:RetornoOfCanhotoNotaFiscal6G1AQy_Sx NFe=RetornoOfCanhotoNotaFiscal6G1AQy_Sx2/RetornoOfCanhotoNotaFiscal6G1AQy_Sx
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto Dominio.ObjetosDeValor.Embarcador.NFe:CanhotoNotaFiscal opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU NFe=RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2/RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfCanhoto6G1AQy_Sx opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU NFe=RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2/RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfCanhotoAvulso6G1AQy_Sx opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU NFe=RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2/RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfDadosNotaFiscalgj5B5PAD opt nil
  Status boolean opt
contract VEZ.WebService:RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU NFe=RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2/RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
  CodigoMensagem int opt
  DataRetorno string opt nil
  Mensagem string opt nil
  Objeto VEZ.WebService:PaginacaoOfNotaFiscal6G1AQy_Sx opt nil
  Status boolean opt
)cat";
// clang-format on

}  // namespace vorta
