// The payment forms of the tabs whose list is fixed: the items of each list,
// the code each writes and what it sets, clears, shows or enables.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade/Paginas.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

using TForm_Lancamento = TF_Titulo_Pagar_Detalhe_Modalidade;

struct TItem {
  const char* Texto;
  const char* Codigo;  // nullptr: the item writes nothing
  std::function<void(TForm_Lancamento&)> Efeito;
};

TQuery* Reg(TForm_Lancamento& f) { return f.Detalhe()->Q_Titulo_Modalidade; }
bool Novo(TForm_Lancamento& f) { return Reg(f)->State() == dsInsert; }
void Poe(TForm_Lancamento& f, const char* campo, const Variant& v) {
  Reg(f)->FieldByName(campo)->SetValue(v);
}
void Vazio(TForm_Lancamento& f, std::initializer_list<const char*> campos) {
  for (const char* c : campos) Reg(f)->FieldByName(c)->Clear();
}
const std::initializer_list<const char*> kConta = {
    "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR"};
void VazioConta(TForm_Lancamento& f) {
  for (const char* c : kConta) Reg(f)->FieldByName(c)->Clear();
}
void LimpaContribuinte(TForm_Lancamento& f) { Vazio(f, {"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); }
void Finalidade98(TForm_Lancamento& f) {
  if (Novo(f)) Poe(f, "FINALIDADE_DOC", Variant("98"));
}
void Finalidade22(TForm_Lancamento& f) {
  if (Novo(f)) Poe(f, "FINALIDADE_DOC", Variant("22"));
}

const std::vector<TItem>& Itens(const std::string& lista);

const std::map<std::string, std::vector<TItem>>& Listas() {
  static const std::map<std::string, std::vector<TItem>> kListas = {
      {"DBComboBox1",
       {{"Crédito Conta Corrente", "01", nullptr},
        {"Cheque OP - Ordem Pagamento", "02", nullptr},
        {"DOC - Documento Ordem de Crédito", "03", nullptr},
        {"Crédito Conta Corrente Real Time", "05", nullptr},
        {"TED CIP", "07", nullptr},
        {"TED STR", "08", nullptr},
        {"Título de Terceiro (Boleto Bancário)", "31", nullptr},
        {"Rastreamento de Titulo (DDA)", "30", nullptr}}},
      {"DBComboBox2",
       {{"Crédito Conta Corrente", "01", nullptr},
        {"Crédito Administrativo", "02", nullptr},
        {"DOC - Documento de Crédito", "03", nullptr},
        {"Crédito em Conta Poupança", "05", nullptr},
        {"Emissão de Cheque Salário", "07", nullptr},
        {"Arrecadação de Tributos Federais", "34", nullptr},
        {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30", nullptr},
        {"Liquidação de Títulos em Carteira em outros Bancos", "31", nullptr},
        {" ", nullptr, nullptr}}},
      {"dbFormaLancamento",
       {{"Crédito em Conta Corrente", "01",
         [](TForm_Lancamento& f) {
           Poe(f, "CODIGO_BANCO_FORNECEDOR", Variant(1));
           LimpaContribuinte(f);
         }},
        {"Crédito Administrativo", "02",
         [](TForm_Lancamento& f) {
           Vazio(f, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
           LimpaContribuinte(f);
         }},
        {"DOC/TED - Documento de Crédito", "03", LimpaContribuinte},
        {"Cartão Salário", "04",
         [](TForm_Lancamento& f) {
           Poe(f, "FINALIDADE_DOC", Variant("30"));
           LimpaContribuinte(f);
         }},
        {"Crédito em Conta Poupança", "05",
         [](TForm_Lancamento& f) {
           if (Novo(f)) Poe(f, "FINALIDADE_DOC", Variant("20"));
         }},
        {"OP à disposição", "10",
         [](TForm_Lancamento& f) {
           Vazio(f, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
           VazioConta(f);
         }},
        {"Liquidação de Títulos do próprio Banco", "30", Finalidade98},
        {"Pagamento de Títulos de outros Bancos", "31", Finalidade98},
        {"Pagamento de Contas e Tributos com Código de Barras", "11", Finalidade98},
        {"Tributo - DARF Normal", "16", Finalidade98},
        {"Tributo - GPS (Guia da Previdência Social)", "17", Finalidade98},
        {"Tributo - DARF Simples", "18",
         [](TForm_Lancamento& f) {
           if (!Novo(f)) return;
           Poe(f, "FINALIDADE_DOC", Variant("98"));
           Poe(f, "CODIGO_RECEITA_TRIBUTO", Variant("6106"));
           Poe(f, "VALOR_RECEITA_BRUTA_ACUMULADA", Variant(0));
         }},
        {"Tributo - DARJ", "21", Finalidade98},
        {"Tributo - GARE-SP ICMS", "22", Finalidade98},
        {"Tributo - GARE-SP DR", "23", Finalidade98},
        {"Tributo - GARE-SP ITCMD", "24", Finalidade98}}},
      {"dbFormaLancamentoReal",
       {{"Crédito em Conta Corrente", "01",
         [](TForm_Lancamento& f) {
           Poe(f, "CODIGO_BANCO_FORNECEDOR", Variant(356));
           LimpaContribuinte(f);
         }},
        {"Cheque Pagamento / Administrativo", "02",
         [](TForm_Lancamento& f) {
           Vazio(f, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
           LimpaContribuinte(f);
         }},
        {"DOC / TED", "03", LimpaContribuinte},
        {"Recibo (OP à Disposição)", "10",
         [](TForm_Lancamento& f) {
           Poe(f, "CODIGO_BANCO_FORNECEDOR", Variant(356));
           Vazio(f, {"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
           LimpaContribuinte(f);
         }},
        {"Pagamento de Contas e Tributos com Código de Barras", "11",
         [](TForm_Lancamento& f) {
           if (!Novo(f)) return;
           Poe(f, "FINALIDADE_DOC", Variant("22"));
           if (ValorOuZero(Reg(f)->FieldByName("PAGAMENTO_FGTS")->Value()) == 0)
             Poe(f, "FINALIDADE_DOC", Variant("98"));
         }},
        {"Tributo - DARF Normal", "16", Finalidade22},
        {"Tributo - GPS (Guia da Previdência Social)", "17", Finalidade22},
        {"Tributo - DARF Simples", "18",
         [](TForm_Lancamento& f) {
           if (!Novo(f)) return;
           Poe(f, "FINALIDADE_DOC", Variant("22"));
           Poe(f, "CODIGO_RECEITA_TRIBUTO", Variant("6106"));
           Poe(f, "VALOR_RECEITA_BRUTA_ACUMULADA", Variant(0));
         }},
        {"Pagamento com Autenticação", "20", nullptr},
        {"Tributo - GARE SP ICMS", "22", Finalidade22},
        {"Tributo - GARE SP DR", "23", Finalidade22},
        {"Tributo - GARE SP ITCMD", "24", Finalidade22},
        {"Tributo - IPVA SP", "25", Finalidade22},
        {"Tributo - Licenciamento SP", "26",
         [](TForm_Lancamento& f) { Poe(f, "FINALIDADE_DOC", Variant("22")); }},
        {"Tributo - DPVAT SP", "27",
         [](TForm_Lancamento& f) {
           Poe(f, "FINALIDADE_DOC", Variant("22"));
           Poe(f, "NUMERO_PARCELA_NOTIFICACAO", Variant("5"));
         }},
        {"Liquidação de Títulos do Próprio Banco", "30",
         [](TForm_Lancamento& f) { Poe(f, "FINALIDADE_DOC", Variant("98")); }},
        {"Pagamento de Títulos de Outros Bancos", "31",
         [](TForm_Lancamento& f) {
           Poe(f, "FINALIDADE_DOC", Variant("98"));
           LimpaContribuinte(f);
         }},
        {"TED - Outra Titularidade", "41", LimpaContribuinte},
        {"TED - Mesma Titularidade", "43", LimpaContribuinte}}},
      {"dbFormaLancamentoUnb",
       {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01",
         [](TForm_Lancamento& f) {
           LimpaContribuinte(f);
           if (Novo(f)) Poe(f, "FINALIDADE_DOC", Variant("2"));
         }},
        {"Crédito em Conta Corrente do Unibanco", "02",
         [](TForm_Lancamento& f) {
           LimpaContribuinte(f);
           if (Novo(f)) {
             Poe(f, "FINALIDADE_DOC", Variant("2"));
             Poe(f, "CODIGO_COMPENSACAO", Variant("5"));
           }
           Poe(f, "CODIGO_BANCO_FORNECEDOR", Variant(409));
         }},
        {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03",
         [](TForm_Lancamento& f) {
           LimpaContribuinte(f);
           Vazio(f, {"FINALIDADE_DOC"});
           Poe(f, "CODIGO_BANCO_FORNECEDOR", Variant(409));
         }},
        {"Ordem Pagamento/Cheque Administrativo", "04",
         [](TForm_Lancamento& f) {
           LimpaContribuinte(f);
           Poe(f, "CODIGO_BANCO_FORNECEDOR", Variant(409));
           if (Novo(f)) Poe(f, "FINALIDADE_DOC", Variant("7"));
         }},
        {"Liquidação de Títulos do Próprio Banco", "30", LimpaContribuinte},
        {"Pagamento de Títulos de Outros Bancos", "31",
         [](TForm_Lancamento& f) {
           LimpaContribuinte(f);
           Poe(f, "FINALIDADE_DOC", Variant("9"));
         }},
        {"Tributo - DARF Simples", "05",
         [](TForm_Lancamento& f) {
           Poe(f, "TIPO_CONTRIBUINTE", Variant("1"));
           Poe(f, "FINALIDADE_DOC", Variant("6"));
           if (Novo(f)) Poe(f, "CODIGO_RECEITA_TRIBUTO", Variant("6106"));
         }},
        {"Tributo - DARF Normal", "06",
         [](TForm_Lancamento& f) {
           Poe(f, "TIPO_CONTRIBUINTE", Variant("1"));
           Poe(f, "FINALIDADE_DOC", Variant("6"));
         }},
        {"Tributo - GPS (Guia da Previdência Social)", "07",
         [](TForm_Lancamento& f) {
           Poe(f, "TIPO_CONTRIBUINTE", Variant("1"));
           Poe(f, "FINALIDADE_DOC", Variant("6"));
         }}}},
      {"dbFormaLancamentoCtb",
       {{"DOC COMPE", "071", [](TForm_Lancamento& f) { Vazio(f, {"CODIGO_FILIAL"}); }},
        {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072",
         [](TForm_Lancamento& f) { Vazio(f, {"CODIGO_FILIAL"}); }},
        {"Cheque administrativo", "073", nullptr},
        {"Pagamento de título bancário (Ficha de Compensação)", "081",
         [](TForm_Lancamento& f) { Vazio(f, {"CODIGO_FILIAL"}); }},
        {"TED (novo)", "083", [](TForm_Lancamento& f) { Vazio(f, {"CODIGO_FILIAL"}); }}}},
      {"dbFormaLancamentoItau",
       {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01", nullptr},
        {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", VazioConta},
        {"DOC \"C\"", "03", nullptr},
        {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05", nullptr},
        {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06", nullptr},
        {"DOC \"D\"", "07", nullptr},
        {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", VazioConta},
        {"PAGAMENTO DE CONCESSIONÁRIAS", "13", nullptr},
        {"DARF NORMAL", "16", nullptr},
        {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17", nullptr},
        {"DARF SIMPLES", "18", nullptr},
        {"IPTU", "19", nullptr},
        {"GARE - SP ICMS", "22", nullptr},
        {"IPVA", "25", nullptr},
        {"DPVAT", "27", nullptr},
        {"GR-PR - COM CÓDIGO DE BARRAS", "28", nullptr},
        {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30", nullptr},
        {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31", nullptr},
        {"TED - OUTRO TITULAR", "41", nullptr},
        {"TED - MESMO TITULAR", "43", nullptr},
        {"CARTÃO SALÁRIO", "60", nullptr},
        {"PIX TRANSFERÊNCIA", "45", nullptr},
        {"PIX QR-CODE", "47", nullptr}}},
      {"dbFormaLancamentoSantander",
       {{"Crédito em Conta Corrente", "01",
         [](TForm_Lancamento& f) {
           Poe(f, "CODIGO_COMPENSACAO", Variant("000"));
           if (ValorOuZero(Reg(f)->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value()) != 33) {
             Application().MessageBox(
                 "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!",
                 ".:: Somente Transferência Bancária ::.", MB_OK | MB_ICONINFORMATION);
             Poe(f, "CODIGO_BANCO_FORNECEDOR", Variant(33));
           }
         }},
        {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03",
         [](TForm_Lancamento& f) { Poe(f, "CODIGO_COMPENSACAO", Variant("700")); }},
        {"Crédito em Conta Poupança", "05", nullptr},
        {"Ordem de Pagamento/Recibo", "10", VazioConta},
        {"Pagamento de Contas e Tributos com Código de Barras", "11", nullptr},
        {"Tributo - DARF Normal", "16", nullptr},
        {"Tributo - GPS (Guia da Previdência Social)", "17", nullptr},
        {"Tributo - DARF Simples", "18", nullptr},
        {"Caixa \"Autenticação\"", "20", nullptr},
        {"Tributo - GARE SP ICMS", "22", nullptr},
        {"Tributo - GARE SP DR", "23", nullptr},
        {"Tributo - GARE SP ITCMD", "24", nullptr},
        {"Tributo - IPVA SP, RS e MG", "25", nullptr},
        {"Tributo - LICENCIAMENTO SP, RS e MG", "26", nullptr},
        {"Tributo - DPVAT SP, RS e MG", "27", nullptr},
        {"Liquidação de Títulos do Próprio Banco", "30", nullptr},
        {"Liquidação de Títulos outros Bancos", "31", nullptr},
        {"Ordem de Crédito por Teleprocessamento - OCT", "35", nullptr}}},
      {"DBCBFormaLancamentoBradesco",
       {{"Cadastro de favorecidos \t", "99", nullptr},
        {"Cartão Salário\t", "04", nullptr},
        {"Cheque Pagamento / Administrativo\t", "02", VazioConta},
        {"Crédito em Conta Corrente\t", "01", nullptr},
        {"Crédito em Conta Poupança\t", "05", nullptr},
        {"Débito em Conta Corrente\t", "50", nullptr},
        {"Depósito Judicial em Conta Corrente\t", "71", nullptr},
        {"Depósito Judicial em Poupança\t", "72", nullptr},
        {"DOC/TED\t", "03", nullptr},
        {"Extrato de Conta Corrente\t", "40", nullptr},
        {"Extrato de Conta Investimento\t", "73", nullptr},
        {"Extrato para Gestão de Caixa\t", "70", nullptr},
        {"Liquidação de Títulos do Próprio Banco", "30", nullptr},
        {"OP à Disposição\t", "10", nullptr},
        {"Pagamento com Autenticação\t", "20", nullptr},
        {"Pagamento de Contas e Tributos com Código de Barras\t", "11", nullptr},
        {"Pagamento de Títulos de Outros Bancos", "31", nullptr},
        {"Pix QR-CODE", "47",
         [](TForm_Lancamento& f) {
           auto* pix = f.Controle<TTabSheet>("TabPix");
           pix->PageControl()->SetActivePage(pix);
           Vazio(f, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "TIPO_CHAVE", "CHAVE_PIX"});
           VazioConta(f);
         }},
        {"Pix Transferência", "45",
         [](TForm_Lancamento& f) {
           f.DefaultsPixDoFornecedor();
           auto* pix = f.Controle<TTabSheet>("TabPix");
           pix->PageControl()->SetActivePage(pix);
           Vazio(f, {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "PIX_QRCODE"});
           VazioConta(f);
         }},
        {"TED - Mesma Titularidade \t", "43", nullptr},
        {"TED - Outra Titularidade \t", "41", nullptr},
        {"TED para Transferência de Conta Investimento\t", "44", nullptr},
        {"Tributo - DARF Normal\t", "16", nullptr},
        {"Tributo - DARF Simples\t", "18", nullptr},
        {"Tributo - DARJ\t", "21", nullptr},
        {"Tributo - DPVAT\t", "27", nullptr},
        {"Tributo - GARE-SP DR\t", "23", nullptr},
        {"Tributo - GARE-SP ICMS\t", "22", nullptr},
        {"Tributo - GARE-SP ITCMD\t", "24", nullptr},
        {"Tributo - GPS (Guia da Previdência Social)\t", "17", nullptr},
        {"Tributo - IPTU - Prefeituras\t", "19", nullptr},
        {"Tributo - IPVA\t", "25", nullptr},
        {"Tributo - Licenciamento\t", "26", nullptr}}},
  };
  return kListas;
}

const std::vector<TItem>& Itens(const std::string& lista) { return Listas().at(lista); }

void ValorSomenteLeitura(TForm_Lancamento& f, bool somente) {
  auto* e = f.Controle<TDBEdit>("dbeValorBradesco");
  e->ReadOnly = somente;
  e->Color = somente ? clMenu : clWindow;
}

void EditavelHSBC(TForm_Lancamento& f, const char* nome, bool editavel) {
  auto* e = f.Controle<TDBEdit>(nome);
  e->ReadOnly = !editavel;
  e->Color = editavel ? clWindow : clMenu;
}

}  // namespace

const std::vector<std::string>& ItensFormaLancamento(const std::string& Lista) {
  static std::map<std::string, std::vector<std::string>> textos;
  auto it = textos.find(Lista);
  if (it != textos.end()) return it->second;
  std::vector<std::string> t;
  for (const TItem& i : Itens(Lista)) t.push_back(i.Texto);
  return textos.emplace(Lista, std::move(t)).first->second;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EscolheFormaLancamento(const std::string& Lista,
                                                                int Posicao) {
  TQuery* r = Registro();
  const std::vector<TItem>& itens = Itens(Lista);
  const TItem* item =
      Posicao >= 0 && Posicao < static_cast<int>(itens.size()) ? &itens[Posicao] : nullptr;
  const bool novo = RegistroNovo();
  const auto escreve = [&] {
    if (!item || !EmEdicao()) return;
    if (item->Codigo) r->FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(item->Codigo);
    if (item->Efeito) item->Efeito(*this);
  };
  if (Lista == "DBComboBox1") {
    escreve();
    ArranjaPagForFixo(ModalidadePagamento());
    return;
  }
  if (Lista == "DBComboBox2") {
    if (!item || !item->Codigo) return;
    escreve();
    ArranjaHSBCFixo(item->Codigo, true);
    return;
  }
  if (Lista == "dbFormaLancamento") {
    AplicaFormaLancamentoBB();
    MostraPaginaModalidade();
    return;
  }
  if (!EmEdicao()) {
    MostraPaginaModalidade();
    return;
  }
  if (Lista == "dbFormaLancamentoReal") {
    Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    if (novo) {
      Define("TIPO_PESSOA_FAVORECIDO", Variant("F"));
      Define("TIPO_CONTRIBUINTE", Variant("2"));
      Define("FINALIDADE_DOC", Variant("20"));
    }
    escreve();
    if (Posicao >= 5 && Posicao <= 14) Limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
  } else if (Lista == "dbFormaLancamentoUnb") {
    Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    if (novo) {
      Define("TIPO_PESSOA_FAVORECIDO", Variant("F"));
      Define("CODIGO_COMPENSACAO", Variant("5"));
    }
    escreve();
  } else if (Lista == "dbFormaLancamentoCtb") {
    Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "FINALIDADE_DOC",
           "CODIGO_COMPENSACAO"});
    if (novo) Define("TIPO_PESSOA_FAVORECIDO", Variant("F"));
    escreve();
  } else if (Lista == "dbFormaLancamentoItau") {
    if (novo) {
      Define("TIPO_PESSOA_FAVORECIDO", Variant("F"));
      Define("TIPO_CONTRIBUINTE", Variant("2"));
      Define("FINALIDADE_DOC", Variant("20"));
    }
    escreve();
    const std::string codigo = ModalidadePagamento();
    if (codigo == "45") {
      DefaultsPixDoFornecedor();
      Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
             "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
             "PIX_QRCODE"});
    } else if (codigo == "47") {
      Limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
             "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
             "TIPO_CHAVE", "CHAVE_PIX"});
    }
    if (codigo == "45" || codigo == "47") {
      auto* pix = Controle<TTabSheet>("tbPIX");
      pix->PageControl()->SetActivePage(pix);
      Controle<TCustomRadioGroup>("cxDBRG_itau_pix")->SetItemIndex(2);
    }
    if (codigo != "16") Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    Controle<TTabSheet>("TabCreditoCCItau")->TabVisible = Posicao != 21 && Posicao != 22;
  } else if (Lista == "dbFormaLancamentoSantander") {
    Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    if (BancoModalidade() == 33 && Posicao != 0) {
      // The payee bank the row had before the credit pick forced 33.
      static constexpr const char* kSqlBancoFornecedor = R"sql(
SELECT /*PRG #6018 */ NVL((SELECT MAX(M.CODIGO_BANCO_FORNECEDOR) FROM VORTA_FIN.TITULO_PAGAR_MODALIDADE M
                            WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),
                           NVL(F.CODIGO_BANCO,
                               (SELECT MIN(C.CODIGO_BANCO) FROM VORTA_FIN.CONTA_CORRENTE_ENTIDADE C
                                 WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1))) CODIGO_BANCO_FORNECEDOR
  FROM VORTA_FIN.TITULO_PAGAR T, VORTA_MAT.FORNECEDOR F
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo
   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
)sql";
      auto q =
          AbreQuery(kSqlBancoFornecedor,
                    {{"titulo", r->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
                     {"titulo_modalidade", r->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->Value()}});
      if (!q->IsEmpty()) {
        const double banco = ValorOuZero(q->Fields(0)->Value());
        r->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(Variant(banco));
        r->FieldByName("BANCO_CREDITO")
            ->SetAsString(BuscaValorCampo("VORTA_FIN.BANCO", "NOME", "CODIGO_BANCO", Variant(banco))
                              .AsString());
      }
    }
    if (novo) Define("FINALIDADE_DOC", Variant("20"));
    escreve();
    if (ModalidadePagamento() != "16")
      Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
    const bool levaObservacao =
        Posicao == 0 || Posicao == 1 || Posicao == 2 || Posicao == 3 || Posicao == 8;
    if (!levaObservacao && !Trim(Titulo()->FieldByName("OBSERVACAO_PAGFOR")->AsString()).empty())
      MessageDlg(
          "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r\nPor Favor verificar.",
          mtWarning, {mbOK});
  } else if (Lista == "DBCBFormaLancamentoBradesco") {
    if (novo) {
      Define("TIPO_PESSOA_FAVORECIDO", Variant("F"));
      Define("TIPO_CONTRIBUINTE", Variant("2"));
      Define("FINALIDADE_DOC", Variant("01"));
    }
    escreve();
    if (ModalidadePagamento() != "16")
      Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  }
  MostraPaginaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {
  if (BancoModalidade() != 1 || !EmEdicao()) return;
  Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  if (RegistroNovo()) {
    Define("TIPO_PESSOA_FAVORECIDO", Variant("F"));
    Define("FINALIDADE_DOC", Variant("20"));
  }
  // The item whose text is the row's description.
  const std::string descricao = Texto("DESCRICAO_MODALIDADE");
  const std::vector<TItem>& itens = Itens("dbFormaLancamento");
  for (const TItem& i : itens)
    if (descricao == i.Texto) {
      Registro()->FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(i.Codigo);
      if (i.Efeito) i.Efeito(*this);
      return;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DefaultsPixDoFornecedor() {
  TQuery* r = Registro();
  const Variant fornecedor = Titulo()->FieldByName("CODIGO_FORNECEDOR")->Value();
  if (Texto("CHAVE_PIX").empty()) {
    const Variant chave =
        BuscaValorCampo("VORTA_MAT.FORNECEDOR", "CHAVE_PIX", "CODIGO_FORNECEDOR", fornecedor);
    if (!chave.IsNull()) r->FieldByName("CHAVE_PIX")->SetAsString(chave.AsString());
  }
  if (Texto("TIPO_CHAVE").empty()) {
    const Variant tipo =
        BuscaValorCampo("VORTA_MAT.FORNECEDOR", "TIPO_CHAVE", "CODIGO_FORNECEDOR", fornecedor);
    if (!tipo.IsNull()) r->FieldByName("TIPO_CHAVE")->SetAsString(tipo.AsString());
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArranjaPagForFixo(const std::string& Codigo) {
  auto* pc = Controle<TPageControl>("PageControl2");
  static const char* const kPaginas[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro",
                                         "TabSheet_ChequeOp", "TabDDA"};
  const auto pagina = [&](int n, const char* titulo) {
    pc->SetVisible(true);
    for (int i = 0; i < 5; ++i) Controle<TTabSheet>(kPaginas[i])->TabVisible = i == n;
    auto* p = Controle<TTabSheet>(kPaginas[n]);
    pc->SetActivePage(p);
    if (titulo) p->Caption = titulo;
  };
  const auto hora = [this](bool v) {
    for (const char* c : {"lblHoraConsultaSaldoCC", "dbeHoraConsultaSaldoCC",
                          "lblHoraConsultaSaldoDoc", "RuzaviDBDateTimeEdit4"})
      Controle(c)->SetVisible(v);
  };
  const auto doc = [this] {
    Controle("RuzaviRadioGroup2")->SetEnabled(true);
    Evento("RuzaviRadioGroup2Click")(Controle("RuzaviRadioGroup2"));
    Controle("RuzaviRadioGroup3")->SetEnabled(true);
    Controle("RuzaviRadioGroup4")->SetEnabled(true);
  };
  if (Codigo == "01") {
    pagina(0, "Crédito em Conta Corrente");
    Limpa({"INSTRUCAO"});
    Controle("RuzaviRadioGroup5")->SetVisible(true);
    ValorSomenteLeitura(*this, false);
    hora(false);
    if (RegistroNovo()) Define("TIPO_DOCUMENTO", Variant("05"));
  } else if (Codigo == "02") {
    pagina(3, nullptr);
    ValorSomenteLeitura(*this, true);
  } else if (Codigo == "03") {
    pagina(1, "DOC - Documento de Ordem de Crédito");
    doc();
    ValorSomenteLeitura(*this, false);
    hora(false);
  } else if (Codigo == "05") {
    pagina(0, "Crédito em Conta Corrente Real Time");
    Controle("RuzaviRadioGroup5")->SetVisible(false);
    ValorSomenteLeitura(*this, false);
    hora(true);
  } else if (Codigo == "07") {
    pagina(1, "TED CIP");
    doc();
    ValorSomenteLeitura(*this, true);
    hora(true);
    if (RegistroNovo()) Define("CAMPO_LIVRE", Variant("C"));
  } else if (Codigo == "08") {
    pagina(1, "TED STR");
    doc();
    ValorSomenteLeitura(*this, false);
    hora(true);
  } else if (Codigo == "31") {
    pagina(2, nullptr);
    ValorSomenteLeitura(*this, true);
    if (ValorOuZero(Registro()->FieldByName("codigo_banco_fornecedor")->Value()) > 0)
      Evento("edBancoExit")(Controle("edBanco"));
  } else if (Codigo == "30") {
    pagina(4, "Rastreamento de Titulos (DDA)");
    const Variant banco = Registro()->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value();
    Controle("Panel14")->SetVisible(!banco.IsNull() && ValorOuZero(banco) != 237);
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArranjaHSBCFixo(const std::string& Codigo, bool Escolha) {
  struct TLinhaHSBC {
    const char* Codigo;
    bool Credito;
    const char* Titulo;
    int Finalidade, Agencia, Conta, Inss;  // 1 editable / shown, 0 read-only / hidden, -1 unchanged
  };
  static const TLinhaHSBC kLinhas[] = {
      {"01", true, "Crédito em Conta Corrente", 1, 1, 1, 0},
      {"02", true, "Crédito Administrativo", 1, 1, 0, 0},
      {"03", true, "DOC - Documento de Ordem de Crédito", 1, 1, 1, 0},
      {"05", true, "Crédito em Conta Poupança", 1, 0, 1, 0},
      {"07", true, "Emissão de Cheque Salário", 1, 0, 0, 0},
      {"34", true, "Arrecadação de Tributos Federeais", 0, 0, 0, 1},
      {"30", false, "Liquidação de Títulos em Carteira de Cobrança no HSBC", -1, -1, -1, -1},
      {"31", false, "Liquidação de Títulos em Carteira em outros Bancos", -1, -1, -1, -1}};
  const TLinhaHSBC* l = nullptr;
  for (const TLinhaHSBC& x : kLinhas)
    if (Codigo == x.Codigo) l = &x;
  if (!l) return;
  auto* pc = Controle<TPageControl>("pgHSBC");
  pc->SetVisible(true);
  auto* credito = Controle<TTabSheet>("TabSheet1");
  auto* cobranca = Controle<TTabSheet>("TabSheet2");
  credito->TabVisible = l->Credito;
  cobranca->TabVisible = !l->Credito;
  TTabSheet* mostrada = l->Credito ? credito : cobranca;
  pc->SetActivePage(mostrada);
  // A pick captions the page of other banks' titles more fully than a show.
  mostrada->Caption = std::string(l->Codigo) == "31" && Escolha
                          ? "Liquidação de Títulos em Carteira de Cobrança em outros Bancos"
                          : l->Titulo;
  if (l->Finalidade >= 0) {
    auto* g = Controle<TDBRadioGroup>("RuzaviDBRadioGroup12");
    g->ReadOnly = l->Finalidade == 0;
    g->Color = l->Finalidade ? clWindow : clMenu;
    EditavelHSBC(*this, "dbAgFornHSBC", l->Agencia == 1);
    EditavelHSBC(*this, "dbDigAgFornHSBC", l->Agencia == 1);
    EditavelHSBC(*this, "dbCcFornHSBC", l->Conta == 1);
    EditavelHSBC(*this, "dbDigCcFornHSBC", l->Conta == 1);
    for (const char* c : {"lblCodigoPagamentoINSS", "DBEdit11", "DBEdit12", "SpeedButton9"})
      Controle(c)->SetVisible(l->Inss == 1);
  }
  if (std::string(l->Codigo) != "07" && std::string(l->Codigo) != "34" && l->Credito)
    EditavelHSBC(*this, "dbeValorHSBC", true);
  if ((std::string(l->Codigo) == "30" || std::string(l->Codigo) == "31") &&
      ValorOuZero(Registro()->FieldByName("codigo_banco_fornecedor")->Value()) > 0)
    Evento("DBEdit13Exit")(Controle("DBEdit13"));
  if (!Escolha || !EmEdicao()) return;
  // A pick also writes what the payment form implies.
  const std::string c = l->Codigo;
  const bool novo = RegistroNovo();
  const auto banco399 = [this](const char* edit) {
    if (Registro()->FieldByName("CODIGO_BANCO_FORNECEDOR")->IsNull())
      Registro()->FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(Variant(399));
    Evento(std::string(edit) + "Exit")(Controle(edit));
  };
  if (l->Credito && c != "34") Limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
  if (c == "01") {
    if (novo) Define("TIPO_CONTA", Variant("1"));
    banco399("DBEdit6");
  } else if (c == "02" || c == "07") {
    banco399("DBEdit6");
  } else if (c == "05") {
    Define("TIPO_CONTA", Variant("2"));
    banco399("DBEdit6");
  } else if (c == "34") {
    Define("FINALIDADE_DOC", Variant("95"));
    banco399("DBEdit6");
  } else if (c == "30") {
    Define("TIPO_CONTA", Variant("1"));
    Define("FINALIDADE_DOC", Variant("1"));
    banco399("DBEdit13");
  } else if (c == "31") {
    if (ValorOuZero(Registro()->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value()) == 399)
      Limpa({"CODIGO_BANCO_FORNECEDOR"});
    Define("TIPO_CONTA", Variant("1"));
    Define("FINALIDADE_DOC", Variant("1"));
  }
}

}  // namespace vorta
