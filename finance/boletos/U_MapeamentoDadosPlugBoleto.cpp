/*
 * Holds the two tables that decide how a dataset row becomes a JSON request body. Objeto in
 * U_PlugBoleto.cpp walks a table from top to bottom and hands each entry to Valor, which reads the
 * source column and converts it by the entry's type. Table order is therefore the order of the
 * members in the request, and a member is added or renamed here without touching the conversion
 * code.
 */
#include "finance/boletos/U_MapeamentoDadosPlugBoleto.h"

namespace vorta {

const std::vector<TDeDadosParaJSON>& ListaCamposBoleto() {
  // Built once, on the first call, and alive until the program ends, so a caller may keep the
  // reference. A column name the query does not return yields the type's default instead of an
  // error, so a typing slip shows up as an empty member. Column names that begin with DATA_
  // matter: Valor uses that prefix to format dates as dd/mm/yyyy.
  static const std::vector<TDeDadosParaJSON> lista = {
      {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
      {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
      {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
      {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
      {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
      {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
      {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
      {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
      {"BAIRRO", "SacadoEnderecoBairro", tpString},
      {"CEP", "SacadoEnderecoCep", tpString},
      {"CIDADE", "SacadoEnderecoCidade", tpString},
      {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
      {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
      {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
      {"UF", "SacadoEnderecoUf", tpString},
      {"NOME_CLIENTE", "SacadoNome", tpString},
      {"SacadoTelefone", "SacadoTelefone", tpString},
      {"SacadoCelular", "SacadoCelular", tpString},
      {"DATA_EMISSAO", "TituloDataEmissao", tpString},
      {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
      {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
      {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
      {"VALOR", "TituloValor", tpMoney},
      {"ACEITE_COBRANCA", "TituloAceite", tpString},
      {"TituloDocEspecie", "TituloDocEspecie", tpString},
      {"", "TituloCodDesconto", tpString},
      {"DATA_DESCONTO", "TituloDataDesconto", tpString},
      {"DESCONTO", "TituloValorDescontoTaxa", tpString},
      {"", "TituloCodDesconto2", tpString},
      {"", "TituloDataDesconto2", tpString},
      {"", "TituloValorDescontoTaxa2", tpString},
      {"", "TituloCodigoJuros", tpString},
      {"", "TituloDataJuros", tpString},
      {"", "TituloValorJuros", tpString},
      {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
      {"TituloDataMulta", "TituloDataMulta", tpString},
      {"MULTA", "TituloValorMultaTaxa", tpString},
      {"TituloCodProtesto", "TituloCodProtesto", tpString},
      {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
      {"", "TituloCodBaixaDevolucao", tpString},
      {"", "TituloPrazoBaixa", tpString},
      {"", "TituloSacadorAvalista", tpString},
      {"", "TituloSacadorAvalistaEndereco", tpString},
      {"", "TituloSacadorAvalistaCidade", tpString},
      {"", "TituloSacadorAvalistaCEP", tpString},
      {"", "TituloSacadorAvalistaUF", tpString},
      {"", "TituloInscricaoSacadorAvalista", tpString},
      {"", "TituloEmissaoBoleto", tpString},
      {"", "TituloCategoria", tpString},
      {"", "TituloPostagemBoleto", tpString},
      {"", "TituloCodEmissaoBloqueto", tpString},
      {"", "TituloOutrosAcrescimos", tpString},
      {"", "TituloInformacoesAdicionais", tpString},
      {"", "TituloInstrucoes", tpString},
      {"", "TituloParcela", tpString},
      {"", "TituloVariacaoCarteira", tpString},
      {"", "TituloCodigoReferencia", tpString},
      {"", "TituloTipoCobranca", tpString},
  };
  return lista;
}

const std::vector<TDeDadosParaJSON>& ListaCamposImpressao() {
  // The ids are not listed here: SolicitaImpressao adds them as "Boletos" after this member. As
  // tpInteger, a null or absent column goes as the number 0.
  static const std::vector<TDeDadosParaJSON> lista = {
      {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
  };
  return lista;
}

}  // namespace vorta
