// The tabs of Itaú, Santander and Bradesco (CNAB 240).
#include <string>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Construtor.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "platform/ui/DBCtrls.h"

namespace vorta {

namespace {

// Each of the three tab builders wraps the form in a TConstrutorModalidade and works from the
// outside in: tab, top panel, payee panel, page control, pages, then the controls of each page,
// since every call needs the parent an earlier one returned. Nearly all edits write to columns of
// the one data source this function supplies, so a column shown on several pages is a single value
// with several views. Without a detail form the source is null and the controls are built with no
// source. CriaPaginasComuns later finds pages by name, so these tabs must be built before it.
TDataSource* FonteAbas2(TF_Titulo_Pagar_Detalhe* d) {
  return d ? d->DS_Titulo_Modalidade : nullptr;
}

// Service types for the title pages of Itaú and Bradesco. The first text is the caption and the
// second the code for FINALIDADE_DOC, so choosing "Tributos" gives "22". Santander does not use
// it, as its title page takes a longer list of its own.
const TOpcoes kServicoDup = {
    {"Pagamento Fornecedores", "20"}, {"Pagamentos Diversos", "98"}, {"Tributos", "22"}};

// The PIX sub-page: key type, key, QR code, account type and purpose.
void PixAbas2(TConstrutorModalidade& c, TWinControl* p, const TLugarPix& lugar,
              const TOpcoes& finalidade) {
  // The control names vary with the bank through lugar, while the columns stay fixed, so Itaú and
  // Bradesco feed the same fields.
  c.Opcoes(p, lugar.TipoChave, "TIPO_CHAVE", OpcoesTipoChave(false), "Tipo Chave");
  c.Rotulo(p, std::string("lbl_") + lugar.Chave, "Chave Pix");
  c.Memo(p, lugar.Chave, "CHAVE_PIX");
  // An empty name means the bank has no QR code box. The test reads the first character, so the
  // entry must hold an empty string and not a null pointer.
  if (*lugar.QRCode) {
    c.Rotulo(p, std::string("lbl_") + lugar.QRCode, "Pix QRCode");
    c.Memo(p, lugar.QRCode, "PIX_QRCODE");
  }
  c.Opcoes(p, lugar.TipoConta, "TIPO_CONTA", OpcoesTipoContaPix(), "Tipo Conta");
  // Left out under the same empty-name rule. The list comes from the caller because the two banks
  // offer different purposes for the same column.
  if (*lugar.Finalidade)
    c.Opcoes(p, lugar.Finalidade, "FINALIDADE_DOC", finalidade,
             "Tipo do Serviço / Tipo do Pagamento");
}

}  // namespace

// Builds the only tab of the three with payer and drawer fields; they sit in a panel of the tab
// itself, outside the page control, so they do not belong to any one payment form.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaItau() {
  TConstrutorModalidade c{*this, FonteAbas2(detalhe_)};
  // The sheet pointer is passed by reference, so the form's own TabItau field is handed over along
  // with the name.
  TTabSheet* aba = c.Aba(TabItau, "TabItau", "Itaú");
  TPanel* topo = c.Topo(aba, "Itau");
  // The choice is tied to the description of the payment form, not to its key. The tabs listed
  // from the database bind MODALIDADE_PAGAMENTO instead, so the item texts matter here.
  c.Lista(topo, "dbFormaLancamentoItau", "DESCRICAO_MODALIDADE",
          ItensFormaLancamento("dbFormaLancamentoItau"));
  // The final true selects the person type written "Física " with a trailing blank; the
  // database-listed tabs pass false.
  c.Favorecido(aba, "pnlFavorecidoItau", "dbeFavorecidoItau", "pnlDadosFavorecidoItau",
               "rgTipoPessoaItau", "dbeCnpjCpfItau", true);
  TPanel* pagador = c.Painel(aba, "pnlPagadorItau");
  c.Campo(pagador, "dbeRazaoPagadorItau", "RAZAO_SOCIAL_PAGADOR", "Pagador");
  c.Opcoes(pagador, "rgTipoPessoaPagadorItau", "TIPO_PESSOA_PAGADOR", OpcoesPessoa(true),
           "Tipo Pessoa");
  c.Campo(pagador, "dbeCnpjPagadorItau", "CNPJ_CPF_PAGADOR", "CNPJ/CPF");
  c.Campo(pagador, "dbeRazaoSacadorItau", "RAZAO_SOCIAL_SACADOR", "Sacador");
  c.Opcoes(pagador, "rgTipoPessoaSacadorItau", "TIPO_PESSOA_SACADOR", OpcoesPessoa(true),
           "Tipo Pessoa");
  c.Campo(pagador, "dbeCnpjSacadorItau", "CNPJ_CPF_SACADOR", "CNPJ/CPF");
  TPageControl* pc = c.Paginas(aba, "pgFormaLancItau");
  TTabSheet* cc = c.Pagina(pc, "TabCreditoCCItau", "Crédito em Conta Corrente");
  TTabSheet* dup =
      c.Pagina(pc, "TabDupBancariaItau", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* tri = c.Pagina(pc, "TabTributoItau", "Tributo ");
  TTabSheet* ipva = c.Pagina(pc, "TabIpvaItau", "Ipva");
  TTabSheet* pix = c.Pagina(pc, "tbPIX", "Pix");
  c.BancoCredito(cc, "dbeCodBancoFornItau", "psqBancoItau1");
  // The last four names are those of the labels. Santander omits them and relies on the empty
  // defaults.
  c.Conta(cc, "dbAgFornItau", "dbDigAgFornItau", "dbCcFornItau", "dbDigCcFornItau", "lblAgFornItau",
          "lblDigAgFornItau", "lblContaFornItau", "lblDigContaFornItau");
  // The credit, title and Pix pages each have a radio group on FINALIDADE_DOC. They edit one
  // field, so a code chosen on one page may have no matching item on another: the title page
  // offers only 20, 98 and 22.
  c.Opcoes(cc, "rgTipoServicoItau", "FINALIDADE_DOC", OpcoesFinalidadeItau(), "Tipo de Serviço");
  c.Opcoes(dup, "rgTipoServicoDupItau", "FINALIDADE_DOC", kServicoDup, "Tipo de Serviço");
  // Each pair joins the short name that tells Tributos which panel to build with the control name
  // this bank gives it. A misspelt short name still compiles, because both are plain strings.
  c.Tributos(tri,
             {{"Exercicio", "pnlDataExercicioItau"},
              {"Parcela", "pnlParcelaTributoItau"},
              {"Receita", "pnlReceitaTributoItau"},
              {"OutrasEntidades", "pnlValorOutrasEntidadesItau"},
              {"Ie", "pnlIeTributoItau"},
              {"DividaAtiva", "pnlDividaAtivaTributoItau"},
              {"Honorario", "pnlHonorarioItau"},
              {"TipoServico", "pnlTipoServicoTributoItau"},
              {"Fgts", "pnlFGTSItau"}},
             "lblExercicioItau", OpcoesContribuinte(false), OpcoesServicoTributo(false));
  // The INSS payment code is edited by number, with a search button and a field showing the
  // description from its own column.
  TPanel* codigo = c.Painel(tri, "pnlCodigoPagamento");
  c.Campo(codigo, "dbtCodigoPagamentoItau", "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento");
  c.Botao(codigo, "psqCodigoPagamentoItau", "Pesquisa Código Pagamento");
  c.Texto(codigo, "txtCodigoPagamentoItau", "DESCRICAO_PARAMETRO_PAG_INSS");
  c.Campo(c.Painel(tri, "pnlNumReferenciaItau"), "dbeNumReferenciaItau",
          "NUMERO_REFERENCIA_TRIBUTO", "Nº Referência (Tributo)");
  // Passing a list makes the instalment a choice. The address is taken of the list OpcoesParcelas
  // returns by reference, not of a copy.
  c.Veiculo(ipva, "Itau", OpcoesContribuinte(true), &OpcoesParcelas(true));
  // The position in LugaresPix selects the bank: 0 is Itaú, 1 Bradesco, 2 Sofisa and 3 Banrisul.
  // Reordering that table would give the tabs each other's control names.
  PixAbas2(c, pix, LugaresPix()[0], OpcoesFinalidadeItau());
}

// Differs from its two neighbours in having an observation memo, account type and clearing house
// choices, and no Pix page.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaSantander() {
  TConstrutorModalidade c{*this, FonteAbas2(detalhe_)};
  TTabSheet* aba = c.Aba(TabSantander, "TabSantander", "Santander");
  TPanel* topo = c.Topo(aba, "Santander");
  c.Lista(topo, "dbFormaLancamentoSantander", "DESCRICAO_MODALIDADE",
          ItensFormaLancamento("dbFormaLancamentoSantander"));
  c.Favorecido(aba, "pnlFavorecidoSantander", "dbeFavorecidoSantander",
               "pnlDadosFavorecidoSantander", "rgTipoPessoaSantander", "dbeCnpjCpfSantander", true);
  // The title's electronic-payment observation, read only: the file carries
  // it with the credit types.
  TPanel* obs = c.Painel(aba, "pnlObservacao");
  c.Rotulo(obs, "lblObservacaoPagFor", "Observação");
  // Made directly instead of through c.Memo, which has no parameter for a data source: this text
  // belongs to the title, not to the modality record.
  auto* memo = make<TDBMemo>(this, "dbmObservacaoPagFor", obs);
  // The detail is tested before Lista() is called on it. If either is missing the memo is still
  // created, only unbound.
  if (detalhe_ && detalhe_->Lista())
    memo->bind(detalhe_->Lista()->DS_TituloPagar, "OBSERVACAO_PAGFOR");
  memo->ReadOnly = true;
  memo->CharCase = ecUpperCase;
  memo->Color = clMenu;
  TPageControl* pc = c.Paginas(aba, "pgFormaLancSantander");
  TTabSheet* cc = c.Pagina(pc, "TabCreditoCCSantander", "Crédito em Conta Corrente");
  TTabSheet* dup =
      c.Pagina(pc, "TabDupBancariaSantander", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* tri = c.Pagina(pc, "TabTributoSantander", "Tributo ");
  TTabSheet* ipva = c.Pagina(pc, "TabIpvaSantander", "Ipva");
  // The returned sheet is not kept. CriaPaginasComuns looks this page up by its name to add the
  // reader light, so the name must match there.
  c.Pagina(pc, "TabContasTributosComCodigoBarrasSantander",
           "Contas e Tributos com Código de Barras");
  c.BancoCredito(cc, "dbeCodBancoFornSantander", "psqBancoSantander1");
  c.Conta(cc, "dbAgFornSantander", "dbDigAgFornSantander", "dbCcFornSantander",
          "dbDigCcFornSantander");
  c.Opcoes(c.Painel(cc, "pnlTipoContaSantander"), "cxDBRadioGroup21", "TIPO_CONTA",
           {{"1 - Conta Corrente", "CC"}, {"2 - Poupança", "PP"}}, "Tipo Conta");
  // These codes belong to this bank's list: "TED STR" gives "810", while Safra writes "02" for TED
  // in the same column.
  c.Opcoes(c.Painel(cc, "pnlCamaraCompensacaoSantander"), "rgCamaraCompensacaoSantander",
           "CODIGO_COMPENSACAO",
           {{"TED CIP", "018"}, {"TED STR", "810"}, {"DOC", "700"}, {"TED CIP ou STR", "888"}},
           "Câmara Compensação");
  // Shared by the credit and title pages, so both offer the same codes for FINALIDADE_DOC and a
  // value chosen on one has its item on the other.
  const TOpcoes servico = {{"Bloqueto Eletrônico", "03"},
                           {"Pagamento Dividendos", "10"},
                           {"Consulta de Tributos a Pagar", "14"},
                           {"Pagamento Fornecedor", "20"},
                           {"Pagamento de Contas, Tributos e Impostos", "22"},
                           {"Alegação do Sacado", "29"},
                           {"Pagamento Sinistros Segurados", "50"},
                           {"Pagamento Despesas Viajante em Trânsito", "60"},
                           {"Pagamento Autorizado", "70"},
                           {"Pagamento Credenciados", "75"},
                           {"Pagamento Representantes/Vendedores ", "80"},
                           {"Pagamento Benefícios", "90"},
                           {"Pagamentos Diversos", "98"}};
  c.Opcoes(c.Painel(cc, "pnlTipoServicoSantander"), "rgTipoServicoSantander", "FINALIDADE_DOC",
           servico, "Tipo de Serviço");
  c.Opcoes(dup, "cxDBRadioGroup16", "FINALIDADE_DOC", servico, "Tipo de Serviço");
  // No "Honorario" pair here, unlike Itaú and Bradesco. The service list is also the other
  // variant, asked for with true.
  c.Tributos(tri,
             {{"Exercicio", "pnlDataExercicioSantander"},
              {"Parcela", "pnlParcelaTributoSantander"},
              {"Receita", "pnlReceitaTributoSantander"},
              {"OutrasEntidades", "pnlValorOutrasEntidadesSantander"},
              {"Ie", "pnlIeTributoSantander"},
              {"DividaAtiva", "pnlDividaAtivaTributoSantander"},
              {"TipoServico", "pnlTipoServicoTributoSantander"},
              {"Fgts", "pnlFGTSSantander"}},
             "lblExercicioSantander", OpcoesContribuinte(false), OpcoesServicoTributo(true));
  c.Rotulo(tri, "lblReferenciaTributoSantander", "Nº Referência (Tributo)");
  c.Campo(tri, "dbeReferenciaTributoSantander", "NUMERO_REFERENCIA_TRIBUTO");
  // A null list means the instalment is not offered as a choice on this page.
  c.Veiculo(ipva, "Santander", OpcoesContribuinte(true), nullptr);
  c.Campo(ipva, "dbeNovoRenavamSantander", "NOVO_RENAVAM", "Novo Renavam");
}

// Follows the Itaú layout without the payer panel and with a bar code page added.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaBradescoCNAB240() {
  TConstrutorModalidade c{*this, FonteAbas2(detalhe_)};
  TTabSheet* aba = c.Aba(TabBradescoCNAB240, "TabBradescoCNAB240", "Bradesco");
  // The top panel takes the longer suffix, while the other controls of the tab end in plain
  // "Bradesco".
  TPanel* topo = c.Topo(aba, "BradescoCNAB240");
  // The list keeps its items in alphabetical order (accents and case
  // ignored): they are written in that order.
  c.Lista(topo, "DBCBFormaLancamentoBradesco", "DESCRICAO_MODALIDADE",
          ItensFormaLancamento("DBCBFormaLancamentoBradesco"));
  c.Favorecido(aba, "pnlFavorecidoBradesco", "dbeFavorecidoBradesco", "pnlDadosFavorecidoBradesco",
               "rgTipoPessoaBradesco", "dbeCnpjCpfBradesco", true);
  TPageControl* pc = c.Paginas(aba, "pgFormaLancBradesco");
  TTabSheet* cc = c.Pagina(pc, "TabCreditoCCBradesco", "Crédito em Conta Corrente");
  TTabSheet* dup =
      c.Pagina(pc, "TabDupBancariaBradesco", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* tri = c.Pagina(pc, "TabTributoBradesco", "Tributo ");
  TTabSheet* ipva = c.Pagina(pc, "TabIpvaBradeco", "Ipva");
  // The name carries no bank suffix, unlike Santander's page. CriaPaginasComuns uses exactly this
  // text to find it.
  c.Pagina(pc, "TabContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras");
  TTabSheet* pix = c.Pagina(pc, "TabPix", "Pix");
  c.BancoCredito(cc, "dbeCodBancoFornBradesco", "psqBancoBradesco");
  c.Conta(cc, "dbAgFornBradesco", "dbDigAgFornBradesco", "dbCcFornBradesco", "dbDigCcFornBradesco",
          "lblAgFornBradesco", "lblDigAgFornBradesco", "lblContaFornBradesco",
          "lblDigContaFornBradesco");
  c.Opcoes(cc, "rgTipoServicoBradesco", "FINALIDADE_DOC", OpcoesFinalidadeComum(),
           "Tipo de Serviço");
  c.Opcoes(dup, "rgTipoServicoDupBradesco", "FINALIDADE_DOC", kServicoDup, "Tipo de Serviço");
  // The taxpayer list is the true variant, where Itaú and Santander pass false on their tax pages;
  // copying their call would change the choices offered.
  c.Tributos(tri,
             {{"Exercicio", "pnlDataExercicioBradesco"},
              {"Parcela", "pnlParcelaTributoBradesco"},
              {"Receita", "pnlReceitaTributoBradesco"},
              {"OutrasEntidades", "pnlValorOutrasEntidadesBradesco"},
              {"Ie", "pnlIeTributoBradesco"},
              {"DividaAtiva", "pnlDividaAtivaTributoBradesco"},
              {"Honorario", "pnlHonorarioBradesco"},
              {"TipoServico", "pnlTipoServicoTributoBradesco"},
              {"Fgts", "pnlFGTSBradesco"}},
             "lblExercicioBradesco", OpcoesContribuinte(true), OpcoesServicoTributo(false));
  TPanel* codigo = c.Painel(tri, "pnlCodigoPagamentoBradesco");
  c.Campo(codigo, "dbtCodigoPagamentoBradesco", "CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento");
  c.Botao(codigo, "psqCodigoPagamentoBradesco", "Pesquisa Código Pagamento");
  c.Texto(codigo, "txtCodigoPagamentoBradesco", "DESCRICAO_PARAMETRO_PAG_INSS");
  c.Campo(c.Painel(tri, "pnlNumReferenciaBradesco"), "dbeNumReferenciaBradesco",
          "NUMERO_REFERENCIA_TRIBUTO", "Nº Referência (Tributo)");
  c.Veiculo(ipva, "Bradesco", OpcoesContribuinte(true), &OpcoesParcelas(true));
  // Entry 1 holds this bank's Pix names. The purposes are the same common list as on the credit
  // page above, so both groups on FINALIDADE_DOC agree.
  PixAbas2(c, pix, LugaresPix()[1], OpcoesFinalidadeComum());
}

}  // namespace vorta
