// The tabs of Bradesco (Pag-For), HSBC, Banco do Brasil, Banco Real,
// Unibanco and Citibank.
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Construtor.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"

namespace vorta {

namespace {

TDataSource* Fonte(TF_Titulo_Pagar_Detalhe* d) { return d ? d->DS_Titulo_Modalidade : nullptr; }

const TOpcoes kContaCorrentePoupanca = {{"1 - Conta Corrente", "1"}, {"2 - Poupança", "2"}};

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaBradescoPagFor() {
  TConstrutorModalidade c{*this, Fonte(detalhe_)};
  TTabSheet* aba = c.Aba(TabBradesco, "TabBradesco", "Bradesco");
  TPanel* topo = c.Topo(aba, "Bradesco");
  c.Lista(topo, "DBComboBox1", "DESCRICAO_MODALIDADE", ItensFormaLancamento("DBComboBox1"))->Style =
      csDropDown;
  c.Favorecido(aba, "pnlFavorecidoPagFor", "DBEdit32", "", "rgTipoPessoaPagFor", "DBEdit33", false);
  TPageControl* pc = c.Paginas(aba, "PageControl2");
  TTabSheet* cc = c.Pagina(pc, "TabSheet_cc", "Crédito em Conta Corrente");
  TTabSheet* doc = c.Pagina(pc, "TabSheet_doc", "DOC - Documento de Ordem de Crédito");
  c.Pagina(pc, "TabSheet_terceiro", "Título de Terceiro");
  TTabSheet* cheque = c.Pagina(pc, "TabSheet_ChequeOp", "Cheque OP");
  TTabSheet* dda = c.Pagina(pc, "TabDDA", "Rastreamento de Títulos (DDA)");

  c.BancoCredito(cc, "DBEdit19", "SpeedButton2");
  c.Conta(cc, "dbAgFornPagFor", "dbDigAgFornPagFor", "dbCcFornPagFor", "dbDigCcFornPagFor");
  c.Opcoes(cc, "RuzaviDBRadioGroup3", "TIPO_CONTA", kContaCorrentePoupanca, "Tipo Conta");
  c.Opcoes(cc, "RuzaviRadioGroup5", "TIPO_DOCUMENTO", OpcoesTipoDocumentoPagFor(),
           "Tipo de Documento");
  c.Rotulo(cc, "lblHoraConsultaSaldoCC", "Hora Consulta Saldo");
  c.Campo(cc, "dbeHoraConsultaSaldoCC", "HORA_CONSULTA_SALDO");

  c.BancoCredito(doc, "DBEdit26", "SpeedButton3");
  c.Conta(doc, "dbAgFornDoc", "dbDigAgFornDoc", "dbCcFornDoc", "dbDigCcFornDoc");
  c.Opcoes(doc, "RuzaviRadioGroup2", "CAMPO_LIVRE",
           {{"C (Outra Titularidade)", "C"}, {"D (Mesma Titularidade)", "D"}}, "Tipo DOC/TED");
  c.Opcoes(doc, "RuzaviRadioGroup3", "FINALIDADE_DOC",
           {{"Crédito em Conta Corrente", "1"},
            {"Pagamento de Aluguel/Condomínios", "2"},
            {"Pagamento de Duplicatas/Títulos", "3"},
            {"Pagamento de Dividendos", "4"},
            {"Pagamento de Mensalidades Escolares", "5"},
            {"Pagamento de Salários", "6"},
            {"Pagamento de Fornec/Honor.", "7"},
            {"Operações de Câmbio/Fundos/Bolsa Valores", "8"},
            {"Repasse Arrec./Pagto Tributos", "9"},
            {"Transferência Internac. em Reais", "10"},
            {"DOC/TED para Poupança", "11"},
            {"DOC/TED para Depósito Judicial", "12"},
            {"Pensão Alimentícia", "13"},
            {"Restituição de Imposto de Renda", "14"},
            {"Outros", "99"}},
           "Finalidade");
  c.Opcoes(doc, "RuzaviRadioGroup4", "FINALIDADE_DOC",
           {{"Crédito em Conta Corrente", "1"}, {"DOC para Depósito Judicial", "12"}},
           "Finalidade");
  c.Opcoes(doc, "RuzaviDBRadioGroup7", "TIPO_CONTA",
           {{"Conta Corrente Individual", "01"},
            {"Conta Poupança Individual", "02"},
            {"Cota Depósito judicial/Dep. consignação Individual", "03"},
            {"Conta Corrente Conjunta", "11"},
            {"Conta Poupança Conjunta", "12"},
            {"Conta depósito judicial/Dep. consignação conjunta", "13"}},
           "Tipo Conta");
  c.Rotulo(doc, "lblHoraConsultaSaldoDoc", "Hora Consulta Saldo");
  c.Campo(doc, "RuzaviDBDateTimeEdit4", "HORA_CONSULTA_SALDO");

  c.Memo(cheque, "dbmInstrucao", "INSTRUCAO");

  c.BancoCredito(dda, "DBEdit115", "SpeedButton4");
  c.Campo(dda, "dbeCodigoRastreamento", "CODIGO_RASTREAMENTO", "Código Rastreamento");
  TPanel* p14 = c.Painel(dda, "Panel14");
  c.Campo(p14, "dbeMoedaDDA", "MOEDA", "Moeda");
  c.Campo(p14, "dbeCampoLivreDDA", "CAMPO_LIVRE", "Campo Livre");
  c.Campo(p14, "dbeDigitoCodigoBarraDDA", "DIGITO_CODIGO_BARRA", "Dígito");
  c.Campo(p14, "dbeReconhecimentoDivida", "RECONHECIMENTO_DIVIDA", "Reconhecimento Dívida");
  c.Campo(p14, "dbeMotivoAlegacao", "CODIGO_MOTIVO_ALEGACAO", "Motivo Alegação");
  c.Opcoes(dda, "cxDBRadioGroup10", "TIPO_CONTA", kContaCorrentePoupanca, "Tipo Conta");
  c.Opcoes(dda, "cxDBRadioGroup18", "TIPO_DOCUMENTO", OpcoesTipoDocumentoPagFor(),
           "Tipo de Documento");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaHSBC() {
  TConstrutorModalidade c{*this, Fonte(detalhe_)};
  TTabSheet* aba = c.Aba(TabHSBC, "TabHSBC", "HSBC");
  TPanel* topo = c.Topo(aba, "HSBC");
  c.Lista(topo, "DBComboBox2", "DESCRICAO_MODALIDADE", ItensFormaLancamento("DBComboBox2"))->Style =
      csDropDown;
  c.Favorecido(aba, "pnlFavorecidoHSBC", "DBEdit4", "", "rgTipoPessoaHSBC", "DBEdit5", true);
  TPageControl* pc = c.Paginas(aba, "pgHSBC");
  TTabSheet* cc = c.Pagina(pc, "TabSheet1", "Crédito em Conta Corrente");
  c.Pagina(pc, "TabSheet2", "Liquidação de Títulos em Carteira de Cobrança no HSBC");
  c.BancoCredito(cc, "DBEdit6", "SpeedButton8");
  c.Conta(cc, "dbAgFornHSBC", "dbDigAgFornHSBC", "dbCcFornHSBC", "dbDigCcFornHSBC");
  c.Opcoes(cc, "RuzaviDBRadioGroup6", "TIPO_CONTA", kContaCorrentePoupanca, "Tipo Conta");
  c.Opcoes(cc, "RuzaviDBRadioGroup16", "CODIGO_COMPENSACAO", {{"DOC", "700"}, {"TED", "018"}},
           "Câmara Compensação");
  c.Opcoes(cc, "RuzaviDBRadioGroup12", "FINALIDADE_DOC",
           {{"Pagamento de Dividendos", "10"},
            {"Pagamento de Fornecedores", "20"},
            {"Paramento de Tributos de Impostos", "22"},
            {"Pagamento de Empréstimos", "34"},
            {"Pagamento de Comissões", "36"},
            {"Pagamento de Lojistas ", "40"},
            {"Pagamento Despesas Viajante em Trânsito", "60"},
            {"Pag. Adiantamento/Acerto despesa de Viagens", "61"},
            {"Reembolso de Despesas", "62"},
            {"Reembolso Autorizado", "70"},
            {"Pagamento de Benefícios (Complementação Aposentaria/Pensão)", "90"},
            {"Pagamento Assistência Médica/Odontológica", "91"},
            {"Pagamento PIS/PASEP", "92"},
            {"Pagamento da Guia da Previdência Social", "95"},
            {"Pagamento Salário", "30"},
            {"Pagamento Adiantamento Salário", "31"},
            {"Pagamento Décimo Terceiro", "32"},
            {"Pagamento de Férias", "33"},
            {"Pagamento Aposentadoria/Outras", "39"}},
           "Finalidade");
  c.Rotulo(cc, "lblCodigoPagamentoINSS", "Código Pagamento INSS");
  c.Campo(cc, "DBEdit11", "CODIGO_PARAMETRO_PAG_INSS");
  c.Texto(cc, "DBEdit12", "DESCRICAO_PARAMETRO_PAG_INSS");
  c.Botao(cc, "SpeedButton9", "Pesquisa Código Pagamento");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaBrasil() {
  TConstrutorModalidade c{*this, Fonte(detalhe_)};
  TTabSheet* aba = c.Aba(TabBrasil, "TabBrasil", "Banco do Brasil");
  TPanel* topo = c.Topo(aba, "BB");
  c.Lista(topo, "dbFormaLancamento", "DESCRICAO_MODALIDADE",
          ItensFormaLancamento("dbFormaLancamento"));
  c.Favorecido(aba, "pnlFavorecidoBB", "dbeFavorecidoBB", "pnlDadosFavorecidoBB", "rgTipoPessoaBB",
               "dbeCnpjCpfBB", true);
  TPageControl* pc = c.Paginas(aba, "pgFormaLancBB");
  TTabSheet* cc = c.Pagina(pc, "TabCreditoCCBB", "Crédito em Conta Corrente");
  TTabSheet* dup =
      c.Pagina(pc, "TabDupBancariaBB", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* tri = c.Pagina(pc, "TabTributoBB", "Tributo");
  c.BancoCredito(cc, "dbeCodBancoForn", "psqBancoBB1");
  c.Conta(cc, "dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB");
  c.Opcoes(cc, "rgCamaraCompensacaoBB", "CODIGO_COMPENSACAO", {{"DOC", "700"}, {"TED", "018"}},
           "Câmara Compensação");
  c.Opcoes(c.Painel(cc, "pnlTipoServPagBB"), "rgTipoServicoBB", "FINALIDADE_DOC",
           {{"Pagamento Fornecedor", "20"},
            {"Pagamento Salários", "30"},
            {"Pagamento Sinistros Segurados", "50"},
            {"Pagamento Despesas Viajante em Trânsito", "60"},
            {"Pagamento Autorizado", "70"},
            {"Pagamento Credenciados", "75"},
            {"Pagto Representantes/Vendedores Autorizados", "80"},
            {"Pagamento Benefícios", "90"},
            {"Pagamento Diversos", "98"},
            {"Pagamento de Contas, Tributos e Impostos", "22"}},
           "Tipo de Serviço");
  c.Opcoes(dup, "rgTipoServicoDupBB", "FINALIDADE_DOC", OpcoesServicoTributo(true),
           "Tipo de Serviço");
  c.Marca(dup, "ckPagFGTSBB", "PAGAMENTO_FGTS", "Pagamento de FGTS");
  c.Tributos(tri,
             {{"Exercicio", "pnlDataExercicioBB"},
              {"Parcela", "pnlParcelaTributoBB"},
              {"Receita", "pnlReceitaTributoBB"},
              {"OutrasEntidades", "pnlValorOutrasEntidadesBB"},
              {"Ie", "pnlIeTributoBB"},
              {"DividaAtiva", "pnlDividaAtivaTributoBB"},
              {"TipoServico", "pnlTipoServicoTributoBB"},
              {"Fgts", "pnlFGTSBB"}},
             "lblExercicioBB", OpcoesContribuinte(true), OpcoesServicoTributo(true));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaReal() {
  TConstrutorModalidade c{*this, Fonte(detalhe_)};
  TTabSheet* aba = c.Aba(TabReal, "TabReal", "Banco Real");
  TPanel* topo = c.Topo(aba, "Real");
  c.Lista(topo, "dbFormaLancamentoReal", "DESCRICAO_MODALIDADE",
          ItensFormaLancamento("dbFormaLancamentoReal"));
  c.Favorecido(aba, "pnlFavorecidoReal", "dbeFavorecidoReal", "pnlDadosFavorecidoReal",
               "rgTipoPessoaReal", "dbeCnpjCpfReal", true);
  TPageControl* pc = c.Paginas(aba, "pgFormaLancReal");
  TTabSheet* cc = c.Pagina(pc, "TabCreditoCCReal", "Crédito em Conta Corrente");
  TTabSheet* dup =
      c.Pagina(pc, "TabDupBancariaReal", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* tri = c.Pagina(pc, "TabTributoReal", "Tributo ");
  TTabSheet* ipva = c.Pagina(pc, "TabIpvaReal", "Ipva");
  c.BancoCredito(cc, "dbeCodBancoFornReal", "psqBancoReal1");
  c.Conta(cc, "dbAgFornReal", "dbDigAgFornReal", "dbCcFornReal", "dbDigCcFornReal");
  c.Opcoes(cc, "rgCamaraCompensacaoReal", "CODIGO_COMPENSACAO", {{"DOC", "700"}, {"TED", "018"}},
           "Câmara Compensação");
  c.Opcoes(cc, "rgTipoServicoReal", "FINALIDADE_DOC",
           {{"Bloqueto Eletrônico", "03"},
            {"Pagamento Dividendos", "10"},
            {"Consulta de Tributos a pagar", "14"},
            {"Pagamento Fornecedor", "20"},
            {"Pagamento de Contas, Tributos e Impostos", "22"},
            {"Alegação do Sacado", "29"},
            {"Pagamento Salários", "30"},
            {"Pagamento Sinistros Segurados", "50"},
            {"Pagamento Despesas Viajante em Trânsito", "60"},
            {"Pagamento Autorizado", "70"},
            {"Pagamento Credenciados", "75"},
            {"Pagamento Representantes/Vendedores Autorizados", "80"},
            {"Pagamento Benefícios", "90"},
            {"Pagamentos Diversos", "98"}},
           "Tipo de Serviço");
  c.Opcoes(dup, "rgTipoServicoDupReal", "FINALIDADE_DOC", OpcoesServicoTributo(true),
           "Tipo de Serviço");
  c.Marca(dup, "ckPagFGTSReal", "PAGAMENTO_FGTS", "Pagamento de FGTS");
  c.Tributos(tri,
             {{"Exercicio", "pnlDataExercicio"},
              {"Parcela", "pnlParcelaTributoReal"},
              {"Receita", "pnlReceitaTributoReal"},
              {"OutrasEntidades", "pnlValorOutrasEntidadesReal"},
              {"Ie", "pnlIeTributoReal"},
              {"DividaAtiva", "pnlDividaAtivaTributoReal"},
              {"TipoServico", "pnlTipoServicoTributoReal"},
              {"Fgts", "pnlFGTSReal"}},
             "lblExercicio", OpcoesContribuinte(true), OpcoesServicoTributo(true));
  c.Rotulo(tri, "lblReferenciaTributo", "Nº Referência (Tributo)");
  c.Campo(tri, "dbeReferenciaTributo", "NUMERO_REFERENCIA_TRIBUTO");
  c.Veiculo(ipva, "Real", OpcoesContribuinte(true), &OpcoesParcelas(false), "pnlParcelaIpvaReal");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaUnibanco() {
  TConstrutorModalidade c{*this, Fonte(detalhe_)};
  TTabSheet* aba = c.Aba(TabUnibanco, "TabUnibanco", "Unibanco");
  TPanel* topo = c.Topo(aba, "Unb");
  c.Lista(topo, "dbFormaLancamentoUnb", "DESCRICAO_MODALIDADE",
          ItensFormaLancamento("dbFormaLancamentoUnb"));
  c.Favorecido(aba, "pnlFavorecidoUnb", "dbeFavorecidoUnb", "pnlDadosFavorecidoUnb",
               "rgTipoPessoaUnb", "dbeCnpjCpfUnb", true);
  TPageControl* pc = c.Paginas(aba, "pgFormaLancUnb");
  TTabSheet* cc = c.Pagina(pc, "TabCreditoCCUnb", "Crédito em Conta Corrente");
  c.Pagina(pc, "TabDupBancariaUnb", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* tri = c.Pagina(pc, "TabTributoUnb", "Tributo ");
  c.BancoCredito(cc, "dbeCodBancoFornUnb", "psqBancoUnb1");
  c.Conta(cc, "dbAgFornUnb", "dbDigAgFornUnb", "dbCcFornUnb", "dbDigCcFornUnb");
  c.Opcoes(cc, "rgCamaraCompensacaoUnb", "CODIGO_COMPENSACAO",
           {{"DOC", "5"}, {"TED", "7"}, {"TED Especial", "8"}}, "Câmara Compensação");
  c.Opcoes(cc, "rgTipoServicoUnb", "FINALIDADE_DOC",
           {{"Pagamento Salários", "1"},
            {"Pagamento de Fornecedores", "2"},
            {"Pagamento de Terceiros", "3"},
            {"Seviços", "4"},
            {"Ordem de Pagamento", "7"},
            {"Cheque Administrativo", "8"}},
           "Tipo de Serviço");
  c.Tributos(tri,
             {{"Exercicio", "pnlDataExercicioUnb"},
              {"Parcela", "pnlParcelaTributoUnb"},
              {"Receita", "pnlReceitaTributoUnb"},
              {"OutrasEntidades", "pnlValorOutrasEntidadesUnb"},
              {"Ie", "pnlIeTributoUnb"},
              {"DividaAtiva", "pnlDividaAtivaTributoUnb"},
              {"TipoServico", "pnlTipoServicoTributoUnb"},
              {"Fgts", "pnlFGTSUnb"}},
             "lblExercicioUnb", OpcoesContribuinte(false), OpcoesServicoTributo(true));
  c.Rotulo(tri, "lblReferenciaTributoUnb", "Nº Referência (Tributo)");
  c.Campo(tri, "dbeReferenciaTributoUnb", "NUMERO_REFERENCIA_TRIBUTO");
  c.Campo(tri, "dbeCodReceitaUnb", "CODIGO_RECEITA_TRIBUTO", "Código Pagamento");
  c.Botao(tri, "psqCodPagGPSUnb", "Pesquisa Código Pagamento");
  TPanel* doc = c.Painel(tri, "pnlTipoDocumentoTribUnb");
  c.Campo(doc, "dbeTipoDocUnb", "TIPO_DOCUMENTO", "Tipo documento");
  c.Botao(doc, "psqTipoDocUnb", "Pesquisa Tipo documento");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CriaCitibank() {
  TConstrutorModalidade c{*this, Fonte(detalhe_)};
  TTabSheet* aba = c.Aba(TabCitibank, "TabCitibank", "CitiBank");
  TPanel* topo = c.Topo(aba, "Ctb");
  c.Lista(topo, "dbFormaLancamentoCtb", "DESCRICAO_MODALIDADE",
          ItensFormaLancamento("dbFormaLancamentoCtb"));
  c.Favorecido(aba, "pnlFavorecidoCtb", "dbeFavorecidoCtb", "pnlDadosFavorecidoCtb",
               "rgTipoPessoaCtb", "dbeCnpjCpfCtb", true);
  TPageControl* pc = c.Paginas(aba, "pgFormaLancCtb");
  TTabSheet* cc = c.Pagina(pc, "TabCreditoCCCtb", "Crédito em Conta Corrente");
  c.Pagina(pc, "TabDupBancariaCtb", "Liquidação de Títulos em Carteira de Cobrança");
  c.BancoCredito(cc, "dbeCodBancoFornCtb", "psqBancoCtb1");
  c.Conta(cc, "dbAgFornCtb", "dbDigAgFornCtb", "dbCcFornCtb", "dbDigCcFornCtb");
  TPanel* filial = c.Painel(cc, "pnlFilialCCCtb");
  c.Campo(filial, "dbeFilialCitiBank", "CODIGO_FILIAL", "Filial");
  c.Botao(filial, "psqFilialCitiBank", "Pesquisa Filial");
  c.Rotulo(filial, "lblFilialCitiBank", "");
}

}  // namespace vorta
