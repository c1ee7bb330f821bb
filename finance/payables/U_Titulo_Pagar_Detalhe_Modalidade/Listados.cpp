// The tabs whose payment forms come from the database (Banrisul, Safra,
// Sofisa, Sicoob): the sub-page a code shows, the clearing code it proposes
// and, on a new row, the fields a change of code empties or defaults.
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

using TForm_Listados = TF_Titulo_Pagar_Detalhe_Modalidade;

// The controls of one listed tab.
struct TAbaListada {
  int Banco;
  const char* Paginas;  // its page control
  const char* Credito;
  const char* Cobranca;
  const char* Contas;  // "" none
  const char* Tributo;
  const char* Pix;
  const char* Favorecido;
  const char* Camara;
  const char* BancoCredito;
  const char* BotaoBanco;
  const char* Agencia;
  const char* DigitoAgencia;
  const char* Conta;
  const char* DigitoConta;
  const char* BancoCobranca;
  const char* CaixaCobranca;
  const char* RotuloBanco;
  const char* RotuloTipo;
  const char* LayoutContas;
  const char* Sufixo;  // of the tax page's controls
};

const TAbaListada kBanrisul{41,
                            "pgBanrisul",
                            "tabBanrisulCredito",
                            "tabBanrisulLiquidacaoTitulos",
                            "tabBanrisulContasTributosComCodigoBarras",
                            "tabBanrisulTributo",
                            "",
                            "PnlBanrisulFavorecido",
                            "rgpBanrisulCamaraCompensacao",
                            "edtBanrisulBancoFornecedor",
                            "btnBanrisulBancoFornecedor",
                            "edtBanrisulAgencia",
                            "edtBanrisulDigitoAgencia",
                            "edtBanrisulConta",
                            "edtBanrisulDigitoConta",
                            "edtBanrisulBancoFornecedorTT",
                            "edtBanrisulCodBarraTT",
                            "LblBancoFornBanrisul",
                            "LblTipoCodigoBarraBanrisul",
                            "RdGTipoLayoutTributosBanrisul",
                            "Banrisul"};
const TAbaListada kSafra{422,
                         "pgSafra",
                         "tabSafraCredito",
                         "tabSafraLiquidacaoTitulos",
                         "",
                         "",
                         "",
                         "PnlSafraFavorecido",
                         "rgpSafraCamaraCompensacao",
                         "edtSafraBancoFornecedor",
                         "btnSafraBancoFornecedor",
                         "edtSafraAgencia",
                         "edtSafraDigitoAgencia",
                         "edtSafraConta",
                         "edtSafraDigitoConta",
                         "edtSafraBancoFornecedorTT",
                         "edtSafraCodBarraTT",
                         "LblBancoFornSafra",
                         "LblTipoCodigoBarraSafra",
                         "",
                         "Safra"};
const TAbaListada kSofisa{637,
                          "pgSofisa",
                          "tabSofisaCredito",
                          "tabSofisaLiquidacaoTitulos",
                          "tabSofisaContasTributosComCodigoBarras",
                          "tabSofisaTributo",
                          "tabSofisaPix",
                          "pnlSofisaFavorecido",
                          "rgpSofisaCamaraCompensacao",
                          "edtSofisaBancoFornecedor",
                          "btnSofisaBancoFornecedor",
                          "edtSofisaAgencia",
                          "edtSofisaDigitoAgencia",
                          "edtSofisaConta",
                          "edtSofisaDigitoConta",
                          "edtSofisaBancoFornecedorTT",
                          "edtSofisaCodBarraTT",
                          "LblBancoFornSofisa",
                          "LblTipoCodigoBarraSofisa",
                          "RdGTipoLayoutTributosSofisa",
                          "Sofisa"};
const TAbaListada kSicoob{756,
                          "pgSicoob",
                          "TbSCreditoSicoob",
                          "TbSLiquidacaoTitulosSicoob",
                          "TbSContasTributosComCodigoBarrasSicoob",
                          "TbSTributoSicoob",
                          "",
                          "PnlFavorecidoCPF_CNPJSicoob",
                          "rgSicoobCamaraCompensacao",
                          "DBEdit156",
                          "SpeedButton29",
                          "dbAgFornSicoob",
                          "dbDigAgFornSicoob",
                          "dbCcFornSicoob",
                          "dbDigCcFornSicoob",
                          "DBEdtCodBancoFornSicoob",
                          "EdtCodBarraSicoob",
                          "LblBancoFornSicoob",
                          "LblTipoCodigoBarraSicoob",
                          "RdGTipoLayoutTributosSicoob",
                          "Sicoob"};

TTabSheet* Inicia(TForm_Listados& f, const TAbaListada& a) {
  auto* pc = f.Controle<TPageControl>(a.Paginas);
  pc->SetVisible(false);
  for (int i = 0; i < pc->PageCount(); ++i) pc->Pages(i)->TabVisible = false;
  f.Controle(a.Favorecido)->SetVisible(true);
  return nullptr;
}

void Mostra(TForm_Listados& f, const TAbaListada& a, const char* pagina) {
  auto* pc = f.Controle<TPageControl>(a.Paginas);
  pc->SetVisible(true);
  auto* p = f.Controle<TTabSheet>(pagina);
  p->TabVisible = true;
  pc->SetActivePage(p);
}

void ContaEditavel(TForm_Listados& f, const TAbaListada& a) {
  for (const char* e : {a.BancoCredito, a.Agencia, a.DigitoAgencia, a.Conta, a.DigitoConta})
    HabilitaCampo(f.Controle<TWinControl>(e), true);
  f.Controle(a.BotaoBanco)->SetEnabled(true);
}

void BancoDoCredito(TForm_Listados& f, const TAbaListada& a) {
  TQuery* r = f.Detalhe()->Q_Titulo_Modalidade;
  if (ValorOuZero(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value()) > 0)
    f.Evento(std::string(a.BancoCredito) + "Exit")(f.Controle(a.BancoCredito));
}

void BancoDaCobranca(TForm_Listados& f, const TAbaListada& a) {
  f.MontaCamposBoleto();
  if (!Trim(f.Controle<TDBEdit>(a.BancoCobranca)->Text()).empty())
    f.Evento(std::string(a.BancoCobranca) + "Exit")(f.Controle(a.BancoCobranca));
}

void Contas(TForm_Listados& f, const TAbaListada& a) {
  f.AjustaEdicaoCtaTriComCodigoBarra(
      f.Controle<TRadioGroup>(a.LayoutContas)->ItemIndex() == 0 ? "B" : "L");
}

void Tributo(TForm_Listados& f, const TAbaListada& a, const std::string& codigo) {
  const std::string s = a.Sufixo;
  f.Controle("pnlReferencia" + s)->SetVisible(false);
  f.Controle(a.Favorecido)->SetVisible(false);
  const bool dia = codigo == "16" || codigo == "18";
  f.Controle<TLabel>("lblExercicio" + s)->Caption =
      dia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)";
  f.Controle<TDBEdit>("dbeExercicio" + s)->MaxLength = dia ? 8 : 6;
  if (codigo == "16") f.Controle("pnlReferencia" + s)->SetVisible(true);
}

void Compensacao(TForm_Listados& f, const char* valor) {
  TQuery* r = f.Detalhe()->Q_Titulo_Modalidade;
  if (valor)
    r->FieldByName("CODIGO_COMPENSACAO")->SetAsString(valor);
  else
    r->FieldByName("CODIGO_COMPENSACAO")->Clear();
}

// A PIX row's account type is one of the PIX place's choices, "01" to "03".
// The "1" or "2" a new row takes from the supplier names the same account in
// the other tabs' single digit: written as the choice's two digits, the
// place shows it chosen and the row stores what it shows.
void ContaPix(TForm_Listados& f) {
  TQuery* r = f.Detalhe()->Q_Titulo_Modalidade;
  if (!r->Editing()) return;
  TField* conta = r->FieldByName("TIPO_CONTA");
  const std::string c = conta->AsString();
  if (c == "1" || c == "2") conta->SetAsString("0" + c);
}

// The credit page of a code: the clearing house is the person's choice, but
// a transfer's follows from its code (DOC 700, TED 018) on a stored row.
void Credito(TForm_Listados& f, const TAbaListada& a, const std::string& c,
             const char* transferencias) {
  Mostra(f, a, a.Credito);
  f.Controle(a.Camara)->SetEnabled(true);
  BancoDoCredito(f, a);
  TQuery* r = f.Detalhe()->Q_Titulo_Modalidade;
  if (NaLista(c, transferencias)) {
    f.Controle(a.Camara)->SetEnabled(false);
    if (r->State() == dsEdit) Compensacao(f, c == "03" ? "700" : "018");
  } else if (r->Editing()) {
    Compensacao(f, nullptr);
  }
}

// The collection, bills and taxes pages of the listed tabs; false for a code
// of none of them.
bool OutraPagina(TForm_Listados& f, const TAbaListada& a, const std::string& c,
                 const char* cobranca, const char* tributos) {
  if (NaLista(c, cobranca)) {
    Mostra(f, a, a.Cobranca);
    BancoDaCobranca(f, a);
  } else if (c == "11") {
    Mostra(f, a, a.Contas);
    Contas(f, a);
  } else if (NaLista(c, tributos)) {
    Mostra(f, a, a.Tributo);
    Tributo(f, a, c);
  } else {
    return false;
  }
  return true;
}

const char* const kCodigoBarra[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1",
                                    "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                    "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                    "DATA_PAGAMENTO_BOLETO"};
const char* const kTributo[] = {"ID_FGTS",
                                "NUMERO_LACRE_CONECT_SOCIAL",
                                "DIGITO_LACRE_CONECT_SOCIAL",
                                "CODIGO_RECEITA_TRIBUTO",
                                "NUMERO_REFERENCIA_TRIBUTO",
                                "TIPO_CONTRIBUINTE",
                                "ID_CONTRIBUINTE",
                                "NOME_CONTRIBUINTE",
                                "EXERCICIO",
                                "VALOR_OUTRAS_ENTIDADES",
                                "CODIGO_PARAMETRO_PAG_INSS",
                                "DESCRICAO_PARAMETRO_PAG_INSS",
                                "ID_PARAMETRO_PAGAMENTO_INSS"};
const char* const kTransferencia[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                      "INDICATIVO_FORMA_PAGAMENTO"};

template <size_t N>
void Esvazia(TQuery* r, const char* const (&campos)[N]) {
  for (const char* c : campos) r->FieldByName(c)->Clear();
}

void EsvaziaLeitura(TForm_Listados& f, const TAbaListada& a) {
  f.Controle<TEdit>(a.CaixaCobranca)->SetText("");
  f.Q_Grid->Close();
}

void EsvaziaRotulos(TForm_Listados& f, const TAbaListada& a) {
  f.Controle<TLabel>(a.RotuloBanco)->Caption = "";
  f.Controle<TLabel>(a.RotuloTipo)->Caption = "";
}

bool VazioListados(TQuery* r, const char* campo) {
  return Trim(r->FieldByName(campo)->AsString()).empty();
}

// The new-row reset of Banrisul, Sofisa and Sicoob.
struct TReset {
  const char* Credito;
  const char* AnteriorCredito;  // codes after which the bar-code type stays
  const char* CompensacaoFixa;
  const char* Cobranca;
  const char* Tributo;
  const char* Pix;
  bool DefaultsSoVazios;
};

void Reinicia(TForm_Listados& f, const TAbaListada& a, const TReset& z) {
  TQuery* r = f.Detalhe()->Q_Titulo_Modalidade;
  if (r->State() != dsInsert) return;
  const std::string c = f.ModalidadePagamento();
  // 1.
  r->FieldByName("TIPO_PESSOA_FAVORECIDO")->SetAsString("F");
  r->FieldByName("TIPO_CONTRIBUINTE")->SetAsString("2");
  if (ValorOuZero(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value()) == 0)
    r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
  if (NaLista(c, z.Credito)) {
    // 2.
    f.Controle(a.Camara)->SetEnabled(true);
    Esvazia(r, kCodigoBarra);
    Esvazia(r, kTributo);
    r->FieldByName("INDICATIVO_FORMA_PAGAMENTO")->Clear();
    r->FieldByName("VALOR_DOCUMENTO")->Clear();
    f.Controle<TEdit>(a.CaixaCobranca)->SetText("");
    if (!f.V_ModalidadePagamento.empty() && !NaLista(f.V_ModalidadePagamento, z.AnteriorCredito)) {
      r->FieldByName("ID_TIPO_CODBAR")->Clear();
      EsvaziaRotulos(f, a);
    }
    f.Q_Grid->Close();
    const auto padrao = [&](const char* campo, const char* valor) {
      if (!z.DefaultsSoVazios || VazioListados(r, campo)) r->FieldByName(campo)->SetAsString(valor);
    };
    padrao("FINALIDADE_TED", "5");
    padrao("FINALIDADE_DOC", "20");
    padrao("COMP_TIPO_SERVICO", "01");
    if (VazioListados(r, "INDICATIVO_FORMA_PAGAMENTO"))
      r->FieldByName("INDICATIVO_FORMA_PAGAMENTO")->SetAsString("01");
    if (NaLista(c, z.CompensacaoFixa)) {
      f.Controle(a.Camara)->SetEnabled(false);
      Compensacao(f, c == "03" ? "700" : "018");
    } else {
      Compensacao(f, nullptr);
    }
    f.V_ModalidadePagamento = c;
    if (a.Banco == 41 && NaLista(c, "45")) {
      Compensacao(f, "009");
      const int tipo = f.Controle<TCustomRadioGroup>("ckb_Banrisul_tipo_chave_pix")->ItemIndex();
      if (tipo < 4)
        for (const char* campo :
             {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
              "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
              "TIPO_CHAVE", "CHAVE_PIX"})
          r->FieldByName(campo)->Clear();
      for (const char* campo : {"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"})
        r->FieldByName(campo)->Clear();
      f.DefaultsPixDoFornecedor();
      f.Evento("ckb_Banrisul_tipo_chave_pixClick")(f.Controle("ckb_Banrisul_tipo_chave_pix"));
    }
  } else if (NaLista(c, z.Cobranca)) {
    // 4.
    Esvazia(r, kTransferencia);
    Esvazia(r, kTributo);
    Esvazia(r, kCodigoBarra);
    r->FieldByName("FINALIDADE_DOC")->SetAsString("3");
    f.V_ModalidadePagamento = c;
  } else if (NaLista(c, z.Tributo)) {
    // 5.
    Esvazia(r, kTransferencia);
    Esvazia(r, kCodigoBarra);
    r->FieldByName("ID_TIPO_CODBAR")->Clear();
    r->FieldByName("VALOR_DOCUMENTO")->Clear();
    EsvaziaLeitura(f, a);
    EsvaziaRotulos(f, a);
    if (c != "16")
      for (const char* campo : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                "ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"})
        r->FieldByName(campo)->Clear();
    r->FieldByName("FINALIDADE_DOC")->SetAsString("3");
    f.V_ModalidadePagamento = c;
  } else if (*z.Pix && NaLista(c, z.Pix)) {
    // 6.
    for (const char* campo :
         {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
          "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
          "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1",
          "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
          "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"})
      r->FieldByName(campo)->Clear();
  }
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaBanrisul() {
  const TAbaListada& a = kBanrisul;
  Inicia(*this, a);
  if (RegistroNovo()) Limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  const std::string c = ModalidadePagamento();
  if (NaLista(c, "01, 03, 05, 10, 41, 43, 45")) {
    Mostra(*this, a, a.Credito);
    Controle(a.Camara)->SetEnabled(true);
    for (const char* p :
         {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
      Controle(p)->SetEnabled(false);
    Controle<TDBMemo>("edt_Banrisul_chave_pix")->ReadOnly = true;
    ContaEditavel(*this, a);
    BancoDoCredito(*this, a);
    Controle(a.Camara)->SetEnabled(!NaLista(c, "03, 05, 41, 43, 45"));
    if (NaLista(c, "01, 03, 05, 41, 43")) {
      if (EmEdicao() && NaLista(c, "03, 05")) Compensacao(*this, "700");
      if (EmEdicao() && NaLista(c, "41, 43")) Compensacao(*this, "018");
    } else if (NaLista(c, "45")) {
      for (const char* p :
           {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
        Controle(p)->SetEnabled(true);
      Controle<TDBMemo>("edt_Banrisul_chave_pix")->ReadOnly = false;
      Controle(a.Camara)->SetEnabled(false);
      if (EmEdicao()) Compensacao(*this, "009");
      ContaPix(*this);
    }
    Evento("ckb_Banrisul_tipo_chave_pixClick")(Controle("ckb_Banrisul_tipo_chave_pix"));
  } else {
    OutraPagina(*this, a, c, "20, 30, 31", "16, 17, 18");
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSafra() {
  const TAbaListada& a = kSafra;
  Inicia(*this, a);
  if (RegistroNovo()) Limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  const std::string c = ModalidadePagamento();
  if (NaLista(c, "CC, DOC, TED, CHQ")) {
    Mostra(*this, a, a.Credito);
    const bool cheque = c == "CHQ";
    Controle("pnlSafraCamaraCompensacao")->SetVisible(!cheque);
    auto* pagina = Controle<TTabSheet>(a.Credito);
    if (!cheque) {
      pagina->Caption = "DOC / TED / Crédito em Conta";
      Controle<TCustomRadioGroup>(a.Camara)->SetItemIndex(c == "DOC" ? 0 : c == "TED" ? 1 : 2);
      Controle(a.Camara)->SetEnabled(false);
    } else {
      pagina->Caption = "Cheque Administrativo";
    }
    ContaEditavel(*this, a);
    BancoDoCredito(*this, a);
    Controle<TCustomRadioGroup>("rgpSafraTipoDocumento")->SetItemIndex(5);
    Controle<TCustomRadioGroup>("rgpSafraOcorrencia")->SetItemIndex(0);
  } else if (NaLista(c, "CAB, COB")) {
    Mostra(*this, a, a.Cobranca);
    Controle<TTabSheet>(a.Cobranca)->Caption = "Liquidação de cobrança";
    BancoDaCobranca(*this, a);
    auto* doc = Controle<TCustomRadioGroup>("rgpSafraTipoDocumentoTT");
    if (doc->ItemIndex() < 0) doc->SetItemIndex(5);
    auto* oco = Controle<TCustomRadioGroup>("rgpSafraOcorrenciaTT");
    if (oco->ItemIndex() < 0) oco->SetItemIndex(0);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSofisa() {
  const TAbaListada& a = kSofisa;
  Inicia(*this, a);
  const std::string c = ModalidadePagamento();
  if (NaLista(c, "01, 03, 04, 05, 41, 43, 44, 50, 70")) {
    Credito(*this, a, c, "03, 41, 43, 44");
  } else if (NaLista(c, "45, 47")) {
    Mostra(*this, a, a.Pix);
    Controle("ckb_Sofisa_tipo_chave_pix")->SetEnabled(c == "45");
    Controle("edt_Sofisa_chave_pix")->SetEnabled(c == "45");
    Controle("edt_sofisa_pix_qrcode")->SetEnabled(c == "47");
    Controle<TCustomRadioGroup>("ckb_sofisa_tipo_do_pagamento")->SetItemIndex(0);
    ContaPix(*this);
  } else {
    OutraPagina(*this, a, c, "30, 31", "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27");
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSicoob() {
  const TAbaListada& a = kSicoob;
  Inicia(*this, a);
  const std::string c = ModalidadePagamento();
  if (NaLista(c, "01, 03, 05, 41, 43"))
    Credito(*this, a, c, "03, 41, 43");
  else
    OutraPagina(*this, a, c, "30, 31", "16, 17, 18");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposBanrisul() {
  Reinicia(*this, kBanrisul,
           {"01, 03, 10, 41, 43, 45", "01, 10, 03, 41, 43, 45", "03, 41, 43, 10", "20, 30, 31",
            "16, 17, 18", "", true});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSofisa() {
  Reinicia(*this, kSofisa,
           {"01, 03, 05, 41, 43, 44, 50, 70", "01, 03, 05, 41, 43, 44", "03, 41, 43, 44", "30, 31",
            "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", "45, 47", false});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSicoob() {
  Reinicia(*this, kSicoob,
           {"01, 03, 05, 41, 43", "01, 03, 05, 41, 43", "03, 41, 43", "30, 31", "16, 17, 18", "",
            false});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposSafra() {
  TQuery* r = Registro();
  if (r->State() != dsInsert) return;
  const std::string c = ModalidadePagamento();
  r->FieldByName("TIPO_PESSOA_FAVORECIDO")->SetAsString("F");
  r->FieldByName("TIPO_CONTRIBUINTE")->SetAsString("2");
  if (ValorOuZero(r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value()) == 0)
    r->FieldByName("CODIGO_BANCO_FORNECEDOR")->Clear();
  r->FieldByName("INDICATIVO_FORMA_PAGAMENTO")->SetAsString("01");
  r->FieldByName("TIPO_DOCUMENTO")->SetAsString("OUT");
  if (NaLista(c, "CC, DOC, TED, CHQ")) {
    Esvazia(r, kCodigoBarra);
    Esvazia(r, kTributo);
    r->FieldByName("VALOR_DOCUMENTO")->Clear();
    r->FieldByName("FINALIDADE_DOC")->Clear();
    EsvaziaLeitura(*this, kSafra);
    V_ModalidadePagamento = c;
  } else if (NaLista(c, "CAB, COB")) {
    for (const char* campo : {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                              "FINALIDADE_DOC", "ID_TIPO_CODBAR"})
      r->FieldByName(campo)->Clear();
    Esvazia(r, kTributo);
    Esvazia(r, kCodigoBarra);
    EsvaziaRotulos(*this, kSafra);
    V_ModalidadePagamento = c;
  }
}

}  // namespace vorta
