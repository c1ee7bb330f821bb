// The tabs whose payment forms the database lists (Sicoob, Sofisa,
// Banrisul, Safra), and the pages every tab builds the same way: the
// title-payment page and the bills and taxes by bar code page.
#include <string>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Construtor.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/ConstroiTela.h"

namespace vorta {

namespace {

// Four bank tabs are built with the same builder object and outside-in order, but their payment
// form is looked up by key in a data source instead of a fixed list. Three local helpers add the
// blocks that several of them share, naming controls by a bank suffix. CriaPaginasComuns then goes
// over tables of control names and fills pages that must already exist, finding each by name, so
// it has to run after the tabs are built, including those of Santander and Bradesco. This function
// gives the modality source, or null without a detail form.
TDataSource* FonteAbas3(TF_Titulo_Pagar_Detalhe* d) {
  return d ? d->DS_Titulo_Modalidade : nullptr;
}

// Clearing house codes for Sicoob and Sofisa. Banrisul writes the same two codes with a Pix item
// added, and Safra has codes of its own, so this list is not valid for every tab.
const TOpcoes kDocTed = {{"DOC", "700"}, {"TED", "018"}};

// The lists of purposes, service complements and TED purposes the database
// keeps for the paying bank.
void ListasDoBanco(TConstrutorModalidade& c, TWinControl* p, const std::string& sufixo) {
  // The lookup sources are fields of the form, reached through the builder's reference to it; the
  // edited columns still belong to the modality source.
  TF_Titulo_Pagar_Detalhe_Modalidade& f = c.f;
  c.Rotulo(p, "lblFinalidadeDoc" + sufixo, "Finalidade");
  // The upper-case name is the column being edited. The two lower-case names are the key and the
  // text shown, both taken from the lookup source, so the user sees the description while the key
  // is what links the two.
  c.Consulta(p, "dblFinalidadeDoc" + sufixo, "FINALIDADE_DOC", f.DS_FinalidadeDocPagto,
             "finalidade_doc", "descricao_finalidade_doc");
  c.Rotulo(p, "lblCompTipoServico" + sufixo, "Complemento Tipo Serviço");
  c.Consulta(p, "dblCompTipoServico" + sufixo, "COMP_TIPO_SERVICO", f.DS_CompTipoServicoPagto,
             "comp_tipo_servico", "descricao_comp_tipo_servico");
  c.Rotulo(p, "lblFinalidadeTed" + sufixo, "Finalidade TED");
  c.Consulta(p, "dblFinalidadeTed" + sufixo, "FINALIDADE_TED", f.DS_FinalidadeTedPagto,
             "finalidade_ted", "descricao_finalidade_ted");
}

// The tax page of the database-listed tabs: the period, the reference and
// the payment parameter group, the taxpayer.
void TributoListado(TConstrutorModalidade& c, TWinControl* p, const std::string& sufixo,
                    const std::string& codigoPagamento, const std::string& botao) {
  // Both names built from sufixo and names passed whole are used below, since the payment code
  // edit and its button do not follow one pattern: Sicoob has "Edt_CodigoPagamentoSicoob" and
  // Sofisa "edtSofisaTributoCodPagamento".
  c.Opcoes(p, "rgContribuinte" + sufixo, "TIPO_CONTRIBUINTE", OpcoesContribuinte(false),
           "Tipo de Identificação do Contribuinte");
  c.Campo(p, "dbeIdContribuinte" + sufixo, "ID_CONTRIBUINTE", "Identificação Contribuinte");
  c.Campo(p, "dbeNomeContribuinte" + sufixo, "NOME_CONTRIBUINTE", "Nome Contribuinte");
  c.Campo(p, "dbeCodReceita" + sufixo, "CODIGO_RECEITA_TRIBUTO", "Código Receita (Tributo)");
  c.Rotulo(p, "lblExercicio" + sufixo, "Exercício");
  c.Campo(p, "dbeExercicio" + sufixo, "EXERCICIO");
  c.Campo(p, "dbeOutrasEntidades" + sufixo, "VALOR_OUTRAS_ENTIDADES", "Valor Outras Entidades");
  // The reference number and the INSS payment code share one panel here, where the Itaú and
  // Bradesco tabs give each a panel of its own.
  TPanel* grupo = c.Painel(p, "pnlReferencia" + sufixo);
  c.Rotulo(grupo, "lblReferencia" + sufixo, "Nº Referência (Tributo)");
  c.Campo(grupo, "dbeReferencia" + sufixo, "NUMERO_REFERENCIA_TRIBUTO");
  c.Rotulo(grupo, "lblCodigoPagamento" + sufixo, "Código Pagamento");
  // The code is edited here, and the description below comes from a separate column of the same
  // record.
  c.Campo(grupo, codigoPagamento, "CODIGO_PARAMETRO_PAG_INSS");
  c.Botao(grupo, botao, "Pesquisa Código Pagamento");
  c.Texto(grupo, "txtCodigoPagamento" + sufixo, "DESCRICAO_PARAMETRO_PAG_INSS");
}

// The FGTS mark and its data, on the bills page of the listed tabs.
void FgtsAbas3(TConstrutorModalidade& c, TWinControl* p, const std::string& sufixo,
               const std::string& marca) {
  c.Marca(p, marca, "PAGAMENTO_FGTS", "Pagamento de FGTS");
  c.Campo(p, "dbeIdFgts" + sufixo, "ID_FGTS", "Identificação do FGTS");
  c.Campo(p, "dbeLacre" + sufixo, "NUMERO_LACRE_CONECT_SOCIAL", "Lacre Conectividade Social");
  // The "-" caption stands between the seal number and its check digit, so the two edits read as
  // one number.
  c.Campo(p, "dbeDigitoLacre" + sufixo, "DIGITO_LACRE_CONECT_SOCIAL", "-");
}

}  // namespace

// Builds the Sicoob tab. It has no Pix page, and its title page gets no controls here.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaSicoob() {
  TConstrutorModalidade c{*this, FonteAbas3(detalhe_)};
  TTabSheet* aba = c.Aba(TbSSicoob, "TbSSicoob", "SICOOB");
  TPanel* topo = c.Topo(aba, "Sicoob");
  // Binds the key of the payment form and shows its description. The rows come from
  // DS_ModalidadePagFor, which all four tabs in this group share.
  c.Consulta(topo, "DBLkC_ModalidadeSicoob", "MODALIDADE_PAGAMENTO", DS_ModalidadePagFor,
             "modalidade_pagamento", "descricao_modalidade");
  // The two empty names leave out the payee panel and the payee name, so only person type and tax
  // id are built.
  c.Favorecido(aba, "", "", "PnlFavorecidoCPF_CNPJSicoob", "rgTipoPessoaSicoob", "dbeCnpjCpfSicoob",
               false);
  TPageControl* pc = c.Paginas(aba, "pgSicoob");
  TTabSheet* cc = c.Pagina(pc, "TbSCreditoSicoob", "Crédito em Conta Corrente");
  c.Pagina(pc, "TbSLiquidacaoTitulosSicoob", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* contas = c.Pagina(pc, "TbSContasTributosComCodigoBarrasSicoob",
                               "Contas e Tributos com Código de Barras");
  TTabSheet* tri = c.Pagina(pc, "TbSTributoSicoob", "Tributo ");
  c.BancoCredito(cc, "DBEdit156", "SpeedButton29");
  c.Conta(cc, "dbAgFornSicoob", "dbDigAgFornSicoob", "dbCcFornSicoob", "dbDigCcFornSicoob");
  c.Opcoes(cc, "rgSicoobCamaraCompensacao", "CODIGO_COMPENSACAO", kDocTed, "Câmara Compensação");
  // INDICATIVO_FORMA_PAGAMENTO holds the form of debit on this tab and on Sofisa, but the
  // occurrence on Safra. Its meaning therefore depends on the bank.
  c.Opcoes(cc, "cxDBRadioGroup29", "INDICATIVO_FORMA_PAGAMENTO", OpcoesFormaDebito(),
           "Forma de Débito");
  ListasDoBanco(c, cc, "Sicoob");
  FgtsAbas3(c, contas, "Sicoob", "CkBPgtoFGTSSicoob");
  // The suffix names most of the controls; the last two arguments are the complete names of the
  // payment code edit and its search button.
  TributoListado(c, tri, "Sicoob", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob");
}

// Same pages as Sicoob plus a Pix page, with all the Pix parts built in place.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaSofisa() {
  TConstrutorModalidade c{*this, FonteAbas3(detalhe_)};
  TTabSheet* aba = c.Aba(tabSofisa, "tabSofisa", "Sofisa");
  TPanel* topo = c.Topo(aba, "Sofisa");
  c.Consulta(topo, "cmbSofisaModalidade", "MODALIDADE_PAGAMENTO", DS_ModalidadePagFor,
             "modalidade_pagamento", "descricao_modalidade");
  // Here the data panel is the part left out by an empty name, while the payee name is kept.
  c.Favorecido(aba, "pnlSofisaFavorecido", "edtSofisaFavorecido", "", "rgTipoPessoaSofisa",
               "edtSofisaCnpjCpf", false);
  TPageControl* pc = c.Paginas(aba, "pgSofisa");
  TTabSheet* cc = c.Pagina(pc, "tabSofisaCredito", "Crédito em Conta Corrente");
  c.Pagina(pc, "tabSofisaLiquidacaoTitulos", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* contas = c.Pagina(pc, "tabSofisaContasTributosComCodigoBarras",
                               "Contas e Tributos com Código de Barras");
  TTabSheet* tri = c.Pagina(pc, "tabSofisaTributo", "Tributo");
  TTabSheet* pix = c.Pagina(pc, "tabSofisaPix", "PIX");
  c.BancoCredito(cc, "edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor");
  c.Conta(cc, "edtSofisaAgencia", "edtSofisaDigitoAgencia", "edtSofisaConta",
          "edtSofisaDigitoConta");
  c.Opcoes(cc, "rgpSofisaCamaraCompensacao", "CODIGO_COMPENSACAO", kDocTed, "Câmara Compensação");
  c.Opcoes(cc, "cxDBRadioGroup32", "INDICATIVO_FORMA_PAGAMENTO", OpcoesFormaDebito(),
           "Forma de Débito");
  ListasDoBanco(c, cc, "Sofisa");
  FgtsAbas3(c, contas, "Sofisa", "CkBPgtoFGTSSofisa");
  TributoListado(c, tri, "Sofisa", "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento");
  // Entry 2 is this bank's place in the table. Unlike PixAbas2, the lines below do not test for
  // empty names, so the entry must name the QR code and purpose controls too.
  const TLugarPix& lugar = LugaresPix()[2];
  c.Opcoes(pix, lugar.TipoChave, "TIPO_CHAVE", OpcoesTipoChave(false), "Tipo Chave");
  c.Rotulo(pix, "lbl_edt_Sofisa_chave_pix", "Chave Pix");
  c.Memo(pix, lugar.Chave, "CHAVE_PIX");
  c.Rotulo(pix, "lbl_edt_sofisa_pix_qrcode", "Pix QRCode");
  c.Memo(pix, lugar.QRCode, "PIX_QRCODE");
  c.Opcoes(pix, lugar.TipoConta, "TIPO_CONTA", OpcoesTipoContaPix(), "Tipo Conta");
  c.Opcoes(pix, lugar.Finalidade, "FINALIDADE_DOC", OpcoesFinalidadeComum(),
           "Tipo do Serviço / Tipo do Pagamento");
}

// Pix is handled on the credit page here, as a clearing house choice and a panel, instead of on a
// page of its own.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaBanrisul() {
  TConstrutorModalidade c{*this, FonteAbas3(detalhe_)};
  TTabSheet* aba = c.Aba(tabBanrisul, "tabBanrisul", "Banrisul");
  TPanel* topo = c.Topo(aba, "Banrisul");
  c.Consulta(topo, "cmbBanrisulModalidade", "MODALIDADE_PAGAMENTO", DS_ModalidadePagFor,
             "modalidade_pagamento", "descricao_modalidade");
  c.Favorecido(aba, "PnlBanrisulFavorecido", "edtBanrisulFavorecido", "", "rgTipoPessoaBanrisul",
               "edtBanrisulCnpjCpf", false);
  TPageControl* pc = c.Paginas(aba, "pgBanrisul");
  TTabSheet* cc = c.Pagina(pc, "tabBanrisulCredito", "Crédito em Conta Corrente");
  c.Pagina(pc, "tabBanrisulLiquidacaoTitulos", "Liquidação de Títulos em Carteira de Cobrança");
  TTabSheet* contas = c.Pagina(pc, "tabBanrisulContasTributosComCodigoBarras",
                               "Contas e Tributos com Código de Barras");
  TTabSheet* tri = c.Pagina(pc, "tabBanrisulTributo", "Tributo");
  c.BancoCredito(cc, "edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor");
  c.Conta(cc, "edtBanrisulAgencia", "edtBanrisulDigitoAgencia", "edtBanrisulConta",
          "edtBanrisulDigitoConta");
  // The created group is kept in a field of the form, so that other methods can reach it without a
  // search by name. The "PIX" item adds code "009" to the DOC and TED codes of kDocTed.
  rgpBanrisulCamaraCompensacao =
      c.Opcoes(cc, "rgpBanrisulCamaraCompensacao", "CODIGO_COMPENSACAO",
               {{"DOC", "700"}, {"TED", "018"}, {"PIX", "009"}}, "Câmara Compensação");
  ListasDoBanco(c, cc, "Banrisul");
  TPanel* pix = c.Painel(cc, "pnlBanrisulPix");
  // Only the key type, account type and key names of this entry are used; this tab builds no QR
  // code or purpose control.
  const TLugarPix& lugar = LugaresPix()[3];
  // The one Pix block built with the true variant of the key types. This group is also kept in a
  // form field.
  ckb_Banrisul_tipo_chave_pix =
      c.Opcoes(pix, lugar.TipoChave, "TIPO_CHAVE", OpcoesTipoChave(true), "Tipo PIX");
  c.Opcoes(pix, lugar.TipoConta, "TIPO_CONTA", OpcoesTipoContaPix(), "Tipo Conta");
  c.Rotulo(pix, "lbl_edt_Banrisul_chave_pix", "CHAVE PIX");
  c.Memo(pix, lugar.Chave, "CHAVE_PIX");
  FgtsAbas3(c, contas, "Banrisul", "CkBPgtoFGTSBanrisul");
  TributoListado(c, tri, "Banrisul", "edtBanrisulTributoCodPagamento",
                 "btnBanrisulTributoCodPagamento");
}

// The smallest of the four: two pages only, with no tax page, no bills page and none of the bank
// lists from ListasDoBanco.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaSafra() {
  TConstrutorModalidade c{*this, FonteAbas3(detalhe_)};
  TTabSheet* aba = c.Aba(tabSafra, "tabSafra", "Safra");
  TPanel* topo = c.Topo(aba, "Safra");
  c.Consulta(topo, "cmbSafraModalidade", "MODALIDADE_PAGAMENTO", DS_ModalidadePagFor,
             "modalidade_pagamento", "descricao_modalidade");
  c.Favorecido(aba, "PnlSafraFavorecido", "edtSafraFavorecido", "", "rgTipoPessoaSafra",
               "edtSafraCnpjCpf", false);
  TPageControl* pc = c.Paginas(aba, "pgSafra");
  TTabSheet* cc = c.Pagina(pc, "tabSafraCredito", "Crédito em Conta Corrente");
  TTabSheet* dup =
      c.Pagina(pc, "tabSafraLiquidacaoTitulos", "Liquidação de Títulos em Carteira de Cobrança");
  c.BancoCredito(cc, "edtSafraBancoFornecedor", "btnSafraBancoFornecedor");
  c.Conta(cc, "edtSafraAgencia", "edtSafraDigitoAgencia", "edtSafraConta", "edtSafraDigitoConta");
  // "TED" is "02" here, against "018" for Sicoob, Sofisa and Banrisul in the same column, so the
  // code means nothing without the bank.
  c.Opcoes(c.Painel(cc, "pnlSafraCamaraCompensacao"), "rgpSafraCamaraCompensacao",
           "CODIGO_COMPENSACAO", {{"DOC", "01"}, {"TED", "02"}, {"CC", "03"}},
           "Câmara Compensação");
  // This list and the next are each used on both pages, which keeps the choices identical.
  const TOpcoes documentos = {
      {"Duplicata", "DUP"}, {"Nota Fiscal", "NF"}, {"Recibo", "REC"},         {"NFF", "NFF"},
      {"Bloqueto", "BLQ"},  {"Outros", "OUT"},     {"Nota Promissória", "NP"}};
  const TOpcoes ocorrencias = {{"Inclusão", "01"},    {"Alteração", "02"}, {"Exclusão", "03"},
                               {"Autorização", "04"}, {"Bloqueio", "05"},  {"Desbloqueio", "06"}};
  c.Opcoes(cc, "rgpSafraTipoDocumento", "TIPO_DOCUMENTO", documentos, "Tipo Documento");
  c.Opcoes(cc, "rgpSafraOcorrencia", "INDICATIVO_FORMA_PAGAMENTO", ocorrencias, "Ocorrência");
  // The groups ending in TT are bound to the same columns as those of the credit page, so a choice
  // on either page changes the same record fields.
  c.Opcoes(dup, "rgpSafraTipoDocumentoTT", "TIPO_DOCUMENTO", documentos, "Tipo Documento");
  c.Opcoes(dup, "rgpSafraOcorrenciaTT", "INDICATIVO_FORMA_PAGAMENTO", ocorrencias, "Ocorrência");
}

// Fills the title-payment and bar code pages from two tables, one row per page. Adding a page
// means adding a row with names not yet used and making sure the tab builder has already created
// that page.
void TF_Titulo_Pagar_Detalhe_Modalidade::CriaPaginasComuns() {
  TConstrutorModalidade c{*this, FonteAbas3(detalhe_)};
  for (const TPaginaCobranca& p : PaginasCobranca()) {
    // Searches the form by name. The tables hold names and not pointers, so renaming a page in its
    // tab builder also means changing its row.
    auto* pagina = Controle<TWinControl>(p.Pagina);
    c.Rotulo(pagina, std::string("lbl_") + p.BancoFornecedor, "Banco");
    c.Campo(pagina, p.BancoFornecedor, "CODIGO_BANCO_FORNECEDOR");
    c.Botao(pagina, p.BotaoBanco, "Pesquisa Banco");
    c.Botao(pagina, p.CadastroBanco, "Cadastrar Bancos");
    // Starts with no text, as does the bar code type label further down; nothing in this method
    // fills them.
    c.Rotulo(pagina, p.RotuloBanco, "");
    c.Rotulo(pagina, std::string("lbl_") + p.TipoCodBar, "Tipo Código Barra");
    c.Campo(pagina, p.TipoCodBar, "ID_TIPO_CODBAR");
    c.Botao(pagina, p.BotaoTipo, "Pesquisa Tipo Código Barra");
    c.Rotulo(pagina, p.RotuloTipo, "");
    c.Layout(pagina, p.Layout);
    c.Rotulo(pagina, p.RotuloLayout, "Código de Barra");
    c.Caixa(pagina, p.Caixa);
    c.Botao(pagina, p.Limpa, "Limpa");
    c.Luz(pagina, p.Led);
    // A label several lights set sits beside its first light; the others
    // keep a label of their own.
    const std::string rotulo = p.RotuloLed, luz = p.Led;
    // Several rows may carry the same label name, and creating it once per row would give several
    // controls one name. With "lblCodBarBrd", the row of "ComLed1" creates that label, while a row
    // with another light, say "ComLed2", gets "lbl_ComLed2".
    const bool compartilhado = (rotulo == "lblCodBarBrd" && luz != "ComLed1") ||
                               (rotulo == "lblCodBarraItau" && luz != "ComLed7");
    if (compartilhado)
      c.Rotulo(pagina, "lbl_" + luz, "Leitor CodBar");
    else
      c.Rotulo(pagina, rotulo,
               rotulo == "lblCodBarBrd" ? "Leitor CodBar desativado" : "Leitor CodBar");
    // The grid reads DS_Grid, not the modality source. Every title-payment page uses that same
    // source, so all their grids show the same rows and current position.
    TcxGridDBTableView* v = Grade(this, std::string("grd_") + p.Pagina, pagina, DS_Grid);
    // The field description is locked, which leaves the value column as the one to edit.
    Coluna(v, "DESCRICAO_CAMPO", "Campo")->Options.Editing = false;
    Coluna(v, "VALOR_CAMPO", "Valor");
    // The value box beside the grid edits the current piece.
    CampoDB(this, p.ValorGrade, pagina, DS_Grid, "VALOR_CAMPO");
  }
  for (const TPaginaArrecadacao& p : PaginasArrecadacao()) {
    auto* pagina = Controle<TWinControl>(p.Pagina);
    TRadioGroup* layout = c.Layout(pagina, p.Layout);
    // Selects the first layout so that the page starts with one chosen. The title-payment pages
    // above are given no such start here.
    layout->SetItemIndex(0);
    c.Campo(pagina, p.Codigo, "CODIGO_BARRA_BOLETO", "Código de Barra");
    c.Botao(pagina, p.LimpaCodigo, "Limpa Código de Barra");
    c.Rotulo(pagina, std::string("lbl_Linha_") + p.Pagina, "Linha Digitável");
    // Column names in block order, so index 0 pairs the first edit name of the row with BLOCO1 and
    // index 3 the fourth with BLOCO4. Each row must supply four names.
    static const char* const kBlocos[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                          "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"};
    // Each block takes at most 12 characters, so four full blocks give the 48 digits of a typeable
    // line for bills and taxes.
    for (int i = 0; i < 4; ++i) c.Campo(pagina, p.Blocos[i], kBlocos[i])->MaxLength = 12;
    c.Botao(pagina, p.LimpaLinha, "Limpa Linha Digitável");
    c.Campo(pagina, p.Vencimento, "DATA_VENCIMENTO_BOLETO", "Data Vencimento");
    c.Campo(pagina, p.Pagamento, "DATA_PAGAMENTO_BOLETO", "Data Pagamento");
    // The amount goes to VALOR of the same modality record for every page in the table, so these
    // edits are views of one value.
    c.Campo(pagina, p.Valor, "VALOR", "Valor");
  }
  // The lights of the bills pages.
  c.Luz(Controle<TWinControl>("TabContasTributosComCodigoBarras"), "ComLed10");
  c.Rotulo(Controle<TWinControl>("TabContasTributosComCodigoBarras"), "lbl_ComLed10",
           "Leitor CodBar");
  // The page is made by CriaSantander and the one before it by CriaBradescoCNAB240, so both must
  // have run by now.
  c.Luz(Controle<TWinControl>("TabContasTributosComCodigoBarrasSantander"), "ComLed11");
  c.Rotulo(Controle<TWinControl>("TabContasTributosComCodigoBarrasSantander"), "lbl_ComLed11",
           "Leitor CodBar");
  // This page comes from CriaSicoob. The bills pages of Sofisa and Banrisul are given no light in
  // this closing block.
  c.Luz(Controle<TWinControl>("TbSContasTributosComCodigoBarrasSicoob"), "ComLedCtoSicoob");
  c.Rotulo(Controle<TWinControl>("TbSContasTributosComCodigoBarrasSicoob"), "LblCodBarCtoSicoob",
           "Leitor CodBar");
}

}  // namespace vorta
