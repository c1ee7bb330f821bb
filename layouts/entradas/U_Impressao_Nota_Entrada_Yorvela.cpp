#include "layouts/entradas/U_Impressao_Nota_Entrada_Yorvela.h"

#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "invoicing/RotinasTextoFixo.h"
#include "layouts/entradas/NotaEntradaLayout.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"

namespace vorta {

namespace {

const std::string kEtiquetaYorvela = "/*PRG #8153*/";

inline constexpr const char* kSqlTotalServicosYorvela = R"sql(
SELECT SUM(I.VALOR_TOTAL) TOTAL_SERVICO
  FROM VORTA_MAT.ITEM_ENTRADA I, VORTA_MAT.MATERIAL M
 WHERE I.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND M.TIPO_MATERIAL = 'S'
   AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

inline constexpr const char* kSqlIssYorvela = R"sql(
SELECT SUM(NVL(T.IMPOSTO_CREDITADO,0)) VALOR_ISS
  FROM VORTA_MAT.TRIBUTACAO_ENTRADA T
 WHERE T.CODIGO_TIPO_IMPOSTO = 11
   AND T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

std::string SqlItens(bool servicos) {
  return servicos ? SqlItensProdutoNotaEntrada("M.NOME", "\n   AND M.TIPO_MATERIAL = 'S'")
                  : SqlItensProdutoNotaEntrada("DECODE(I.DETALHES,NULL,M.NOME,I.DETALHES)",
                                               "\n   AND M.TIPO_MATERIAL IN ('P','M')");
}

std::string MoedaYorvela(double v) { return MoedaNotaEntrada(v); }

class Yorvela {
 public:
  Yorvela(TRDprint& rd, TQuery& cabecalho) : rd_(rd), q_(cabecalho) {}

  void Imprime(double nota) {
    numero_ = Valor("NOTA_ENTRADA");
    Cabecalho();
    Owned<TQuery> bens = AbreDaNota(ComEtiqueta(SqlItens(false), kEtiquetaYorvela), nota);
    Owned<TQuery> servicos = AbreDaNota(ComEtiqueta(SqlItens(true), kEtiquetaYorvela), nota);
    bens_ = bens.get();
    servicos_ = servicos.get();
    bensRestantes_ = bens->RecordCount();
    servicosRestantes_ = servicos->RecordCount();
    temServicos_ = servicosRestantes_ > 0;
    bens->First();
    servicos->First();
    while (bensRestantes_ > 0 || servicosRestantes_ > 0) {
      // The last goods row waits while more services are left than the
      // section holds, to share the form that ends the services.
      segurado_ = bensRestantes_ == 1 && servicosRestantes_ > 12;
      if (bensRestantes_ > 1 || (bensRestantes_ == 1 && !segurado_)) {
        totalBens_ += bens->FieldByName("VALOR_TOTAL")->AsFloat();
        Bem();
        ++bensNaFolha_;
        bens->Next();
        ++linhaBens_;
        --bensRestantes_;
      }
      ImprimeServicosQuebraPagina();
    }
    // The observations' own lines, right under the last goods line.
    const std::vector<std::string> linhas = LinhasObservacoes(Texto("OBSERVACOES"));
    for (size_t i = 0; i < linhas.size(); ++i)
      rd_.Imp(26 + bensNaFolha_ + static_cast<int>(i), 2, linhas[i]);
    if (temServicos_) {
      Owned<TQuery> total = AbreDaNota(kSqlTotalServicosYorvela, nota);
      Owned<TQuery> iss = AbreDaNota(kSqlIssYorvela, nota);
      rd_.Imp(53, 84, RetRec(MoedaYorvela(total->FieldByName("TOTAL_SERVICO")->AsFloat()), 10));
      rd_.Imp(48, 84, RetRec(MoedaYorvela(iss->FieldByName("VALOR_ISS")->AsFloat()), 10));
    }
    Totais();
    rd_.Imp(84, 87, FormatFloat("000000", numero_));
  }

 private:
  std::string Texto(const char* c) const { return q_.FieldByName(c)->AsString(); }
  double Valor(const char* c) const { return q_.FieldByName(c)->AsFloat(); }

  void Cabecalho() {
    rd_.Imp(4, 74, "XX");
    rd_.Imp(3, 86, FormatFloat("000000", numero_));
    ImpCamposLinha(rd_, {{{11, 1}, Copy(Texto("DESCRICAO_NATUREZA_OPERACAO"), 1, 40)},
                         {{11, 33}, Texto("CODIGO_NATUREZA_OPERACAO")},
                         {{14, 2}, Texto("RAZAO_SOCIAL_FORNECEDOR")},
                         {{14, 63}, DocumentoNotaEntrada(Texto("CGC_FORNECEDOR"))},
                         {{14, 86}, Texto("DATA_EMISSAO")},
                         {{16, 2}, Texto("ENDERECO_FORNECEDOR")},
                         {{16, 49}, Texto("BAIRRO_FORNECEDOR")},
                         {{16, 73}, Texto("CEP_FORNECEDOR")},
                         {{16, 86}, Texto("DATA_ENTRADA")},
                         {{18, 2}, Texto("CIDADE_FORNECEDOR")},
                         {{18, 45}, Texto("FONE_FORNECEDOR")},
                         {{18, 59}, Texto("UF_FORNECEDOR")},
                         {{18, 63}, Texto("IE_FORNECEDOR")}});
  }

  void Bem() const {
    TQuery& q = *bens_;
    auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
    const int l = linhaBens_;
    rd_.Imp(l, 1, RetRec(q.FieldByName("CODIGO_MATERIAL")->AsString(), 5));
    rd_.Imp(l, 11, Copy(q.FieldByName("DESCRICAO")->AsString(), 1, 28));
    rd_.Imp(l, 57, q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
    rd_.Imp(l, 62, q.FieldByName("UNIDADE_ENTRADA")->AsString());
    if (v("QUANTIDADE_UND") > 0)
      rd_.Imp(l, 65, RetRec(FormatFloat("#,##0.00", v("QUANTIDADE_UND")), 7));
    if (v("VALOR_UNITARIO") > 0) rd_.Imp(l, 74, RetRec(MoedaYorvela(v("VALOR_UNITARIO")), 7));
    if (v("VALOR_TOTAL") > 0) rd_.Imp(l, 84, RetRec(MoedaYorvela(v("VALOR_TOTAL")), 10));
    if (v("ALIQUOTA_ICMS") > 0) rd_.Imp(l, 95, FormatFloat("#0", v("ALIQUOTA_ICMS")));
  }

  void Servico() const {
    TQuery& q = *servicos_;
    auto v = [&](const char* c) { return q.FieldByName(c)->AsFloat(); };
    const int l = linhaServicos_;
    rd_.Imp(l, 5, Copy(q.FieldByName("DESCRICAO")->AsString(), 1, 28));
    if (v("QUANTIDADE_UND") > 0)
      rd_.Imp(l, 50, RetRec(FormatFloat("#,##0.00", v("QUANTIDADE_UND")), 7));
    if (v("VALOR_UNITARIO") > 0) rd_.Imp(l, 65, RetRec(MoedaYorvela(v("VALOR_UNITARIO")), 7));
    if (v("VALOR_TOTAL") > 0) rd_.Imp(l, 74, RetRec(MoedaYorvela(v("VALOR_TOTAL")), 10));
  }

  // Prints the services due on this form and, when the note goes on, closes
  // the form and opens the next.
  void ImprimeServicosQuebraPagina() {
    // A held-back goods row with more services left than a section holds
    // would stop both sections: the services then move on without it.
    if (bensRestantes_ == 0 || bensNaFolha_ >= 10 || segurado_) {
      int servicosNaFolha = 0;
      while (servicosRestantes_ > 0 && servicosNaFolha <= 12) {
        if (bensRestantes_ > 0 && servicosRestantes_ == 1) break;  // waits for the last goods row
        ++servicosNaFolha;
        totalServicos_ += servicos_->FieldByName("VALOR_TOTAL")->AsFloat();
        Servico();
        servicos_->Next();
        ++linhaServicos_;
        --servicosRestantes_;
      }
      continua_ = bensRestantes_ > 0 || servicosRestantes_ > 0;
    }
    if (!continua_) return;
    if (totalBens_ > 0)
      rd_.Imp(linhaBens_, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalBens_));
    if (totalServicos_ > 0)
      rd_.Imp(linhaServicos_, 28,
              "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", totalServicos_));
    AnulaTotais();
    // The number in plain digits on a continued form: its last six when
    // longer.
    std::string numero = FormatFloat("0", numero_);
    if (Length(numero) > 6) numero = Copy(numero, Length(numero) - 5, 6);
    rd_.Imp(84, 87, numero);
    rd_.Novapagina();
    Cabecalho();
    linhaBens_ = 26;
    linhaServicos_ = 42;
    continua_ = false;
    // A form begins without goods unless a total is carried in on its first
    // line.
    bensNaFolha_ = 0;
    if (totalBens_ > 0) {
      rd_.Imp(linhaBens_, 2, "DE TRANSPORTE ..... " + FormatFloat("###,###,##0.00", totalBens_));
      bensNaFolha_ = 1;
      ++linhaBens_;
    }
    if (totalServicos_ > 0) {
      rd_.Imp(linhaServicos_, 2,
              "DE TRANSPORTE ..... " + FormatFloat("###,###,##0.00", totalServicos_));
      ++linhaServicos_;
    }
  }

  void AnulaTotais() const {
    if (temServicos_) {
      rd_.Imp(53, 86, "******");
      rd_.Imp(48, 86, "******");
    }
    for (int linha : {58, 60})
      for (int coluna : {8, 24, 50, 70, 82}) rd_.Imp(linha, coluna, "******");
    const struct {
      int l, c;
      const char* t;
    } estrelas[] = {{63, 4, "****************"},
                    {63, 56, "*"},
                    {63, 60, "********"},
                    {63, 75, "********"},
                    {65, 4, "****************"},
                    {65, 48, "****************"},
                    {65, 70, "**"},
                    {65, 75, "*********"},
                    {67, 10, "***"},
                    {67, 20, "*****"},
                    {67, 72, "*******"},
                    {67, 85, "*******"}};
    for (const auto& e : estrelas) rd_.Imp(e.l, e.c, e.t);
  }

  void Totais() const {
    auto m = [&](const char* c) { return MoedaYorvela(Valor(c)); };
    auto d = [&](const char* c) { return AlinhaDireita(MoedaYorvela(Valor(c)), 10); };
    rd_.Imp(58, 8, m("BASE_CALCULO_ICMS"));
    rd_.Imp(58, 24, m("VALOR_ICMS"));
    rd_.Imp(58, 50, "0,00");
    rd_.Imp(58, 70, "0,00");
    rd_.Imp(58, 82, d("TOTAL_PRODUTOS"));
    rd_.Imp(60, 8, m("FRETE"));
    rd_.Imp(60, 24, "0,00");
    rd_.Imp(60, 70, m("VALOR_IPI"));
    rd_.Imp(60, 82, d("VALOR_TOTAL"));
    rd_.Imp(63, 4, Texto("RAZAO_SOCIAL_TRANSPORTADORA"));
    rd_.Imp(63, 56, Texto("TIPO_FRETE"));
    rd_.Imp(63, 75, DocumentoNotaEntrada(Texto("CGC_TRANSPORTADORA")));
    rd_.Imp(65, 4, Texto("ENDERECO_TRANSPORTADORA"));
    rd_.Imp(65, 48, Texto("CIDADE_TRANSPORTADORA"));
    rd_.Imp(65, 70, Texto("UF_TRANSPORTADORA"));
    rd_.Imp(65, 75, Texto("IE_TRANSPORTADORA"));
    rd_.Imp(67, 10, Texto("QUANTIDADE_VOLUMES"));
    rd_.Imp(67, 20, Texto("ESPECIE_VOLUMES"));
    rd_.Imp(67, 72, d("PESO_BRUTO"));
    rd_.Imp(67, 85, d("PESO_LIQUIDO"));
  }

  TRDprint& rd_;
  TQuery& q_;
  TQuery* bens_ = nullptr;
  TQuery* servicos_ = nullptr;
  double numero_ = 0, totalBens_ = 0, totalServicos_ = 0;
  int linhaBens_ = 26, linhaServicos_ = 42, bensNaFolha_ = 0;
  int bensRestantes_ = 0, servicosRestantes_ = 0;
  bool temServicos_ = false, segurado_ = false, continua_ = false;
};

}  // namespace

void Impressao_Nota_Entrada_Yorvela(TComponent*, TRDprint* RD, double Nota) {
  Owned<TQuery> cabecalho =
      AbreDaNota(ComEtiqueta(SqlCabecalhoNotaEntrada(false), kEtiquetaYorvela), Nota);
  RD->TamanhoQteLinhas = 88;
  RD->TamanhoQteColunas = 166;
  RD->TamanhoQteLPP = Oito;
  RD->FonteTamanhoPadrao = S12cpp;
  RD->UsaGerenciadorImpr = true;
  RD->OpcoesPreview.Preview = true;
  RD->Abrir();
  // No set-up on this form; a failure halfway drops the job, note unmarked.
  EntregaNotaEntrada(
      *RD,
      [&] {
        for (; !cabecalho->Eof(); cabecalho->Next()) {
          Yorvela(*RD, *cabecalho).Imprime(Nota);
          MarcaNotaEntradaImpressa(Nota, kEtiquetaYorvela);
        }
      },
      false);
}

}  // namespace vorta
