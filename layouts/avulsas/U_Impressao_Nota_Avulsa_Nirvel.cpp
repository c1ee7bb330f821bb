/*
 * Prints a note form with separate product and service areas on top of FormularioAmastelAvulsa,
 * whose Imprime drives the run and reaches the overrides here. Products go through the base and
 * its linha_, services through servico_, and each kind has its own sum. Fechamento prints those
 * sums with the totals and then the withheld taxes.
 */
#include "layouts/avulsas/U_Impressao_Nota_Avulsa_Nirvel.h"

#include <string>

#include "frame/RotinasBD.h"
#include "frame/RotinasTexto.h"
#include "layouts/avulsas/FormularioAmastelAvulsa.h"
#include "layouts/avulsas/NotaAvulsaLayout.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const char* const kSqlRetencoesNirvel = R"sql(
SELECT I.DESCRICAO, T.ALIQUOTA,
       SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO
  FROM VORTA_FIS.TRIBUTACAO_SAIDA T, VORTA_FIS.TIPO_IMPOSTO I
 WHERE I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
   AND T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1,2,11)
 GROUP BY I.DESCRICAO, T.ALIQUOTA
)sql";

constexpr int kUltimaLinhaServico = 38;

class Nirvel : public FormularioAmastelAvulsa {
 public:
  explicit Nirvel(TRDprint& rd)
      : FormularioAmastelAvulsa(rd, {"", true, 1, 22, 8, 1, 36, 7, 7, true, true}) {
    quebra_.outraAreaCheia = [this] { return servico_ > kUltimaLinhaServico; };
    quebra_.aposTransporte = [this] { ++servico_; };
  }

 private:
  static std::string Tipo(TQuery& i) { return i.FieldByName("TIPO")->AsString(); }

  void Cabecalho(bool continuacao) override { CabecalhoAmastel(continuacao, true, 85, true); }
  void AposCabecalho() override {
    Parcelas({17, 18, 18, 19});
    // One object prints all the notes, so the sums must restart or a note would add to the one
    // before.
    produtos_ = servicos_ = 0;
  }
  void NovaAreaItens(bool continuacao) override { servico_ = continuacao ? 35 : 34; }

  void Item(TQuery& i) override {
    const double total = i.FieldByName("VALOR_TOTAL")->AsFloat();
    if (Tipo(i) == "P") {
      FormularioAmastelAvulsa::Item(i);
      produtos_ += total;
    } else if (Tipo(i) == "S") {
      Servico(i);
      servicos_ += total;
    }
  }
  // Item leaves servico_ on the last line a service used; moving past it happens here, in the area
  // the row belongs to.
  void SemObservacao(TQuery& i) override { ++(Tipo(i) == "P" ? linha_ : servico_); }

  // A service's description as typed when it fits its line; a longer one
  // without accents on three lines, the last up to 200 characters.
  void Servico(TQuery& i) {
    const std::string descricao = TextoEmUmaLinha(i.FieldByName("DESCRICAO")->AsString());
    if (TamanhoTexto(descricao) <= 68) {
      Imp(servico_, 2, descricao);
      return;
    }
    // A long text takes three lines whatever its length: one of 100 characters starting at 34
    // leaves servico_ at 36.
    const std::string limpa = TiraCaracteresEspeciais(descricao);
    Imp(servico_, 2, Fatia(limpa, 0, 68));
    Imp(++servico_, 2, Fatia(limpa, 68, 68));
    Imp(++servico_, 2, Fatia(limpa, 136, 200));
  }

  void AnulaForma() override {
    Asteriscos({{36, 82, 5}, {38, 82, 5}});
    AnulaAmastel();
  }

  void Fechamento() override {
    Fatias(30, 7, Limpo(TextoEmUmaLinha(S("OBSERVACOES_CORPO"))), 90, 4);
    const std::string valor = "###,###,##0.00";
    // Sums gathered by Item, not fields of the note: products of 100.00 and 50.00 with a service
    // of 80.00 give 80.00 here and 150.00 in the products box.
    Imp(39, 82, FormatFloat(valor, servicos_));
    Imp(42, 82, FormatFloat(valor, produtos_));
    TotaisAmastel(true);
    // As the form has it: the products' own total in the products box, the
    // note's products total in the note's total box.
    Campos({{37, 82, "VALOR_ISS", 'V'}, {44, 82, "TOTAL_PRODUTOS", 'V'}});
    Retencoes();
  }

  void Retencoes() {
    Owned<TQuery> r =
        AbreQuery(kSqlRetencoesNirvel,
                  {{"SEQUENCIAL_NOTA", n_->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsVariant()}});
    int linha = 54;
    if (!r->IsEmpty()) Imp(linha, 2, "RETENCAO CONFORME LEI 10833/2003");
    for (; !r->Eof(); r->Next()) {
      ++linha;
      Imp(linha, 2, r->FieldByName("DESCRICAO")->AsString());
      Imp(linha, 14, FormatFloat("##0.00", r->FieldByName("ALIQUOTA")->AsFloat()) + "%");
      Imp(linha, 22,
          AlinhaDireita(
              FormatFloat("###,###,##0.00", r->FieldByName("IMPOSTO_DEBITADO")->AsFloat()), 10));
    }
  }

  int servico_ = 0;
  double produtos_ = 0, servicos_ = 0;
};

}  // namespace

void Impressao_Nota_Avulsa_Nirvel(TComponent*, TRDprint* RD) { Nirvel(*RD).Imprime(); }

}  // namespace vorta
