// What the document manager answers reaches the clerk as a few hundred
// characters at most, however long it is; an answer the console cannot
// read is an error the clerk sees, and the notes stay as they were.
#include <string>
#include <vector>

#include "edocs/console/U_eDoc.h"
#include "edocs/tests/EdocsTest.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

using Manager = edoc::ManagerEdocStandIn;

class Respostas : public EdocsTest {
 protected:
  // Every text of the console longer than `limite`: labels, memos and the
  // progress lines.
  static std::vector<std::string> TextosLongos(const TF_eDoc& f, size_t limite) {
    std::vector<std::string> longos;
    for (int i = 0; i < f.ComponentCount(); ++i) {
      TComponent* c = f.Components(i);
      std::string texto;
      if (auto* l = dynamic_cast<TLabel*>(c)) texto = l->Caption;
      if (auto* m = dynamic_cast<TCustomMemo*>(c)) texto = m->Text();
      if (texto.size() > limite) longos.push_back(c->Name() + ": " + std::to_string(texto.size()));
    }
    return longos;
  }
};

TEST_F(Respostas, AHugeAnswerIsShownAsAFewHundredCharacters) {
  Fatura(1);
  const std::string enorme = "|" + std::string(10 << 20, 'X');
  for (const char* verbo : {"modo", "status", "consulta", "envia"})
    manager.Programa("nfe", verbo, Manager::Responder(enorme), true);
  Romaneio(1, [&](TF_eDoc& f) {
    f.btnEnvia->userClick();
    EXPECT_EQ(TextosLongos(f, 600), std::vector<std::string>{});
  });
  for (const ShownError& e : takeErrors()) EXPECT_LE(e.Shown.size(), 600u);
  for (const DialogRecord& d : ui.log()) EXPECT_LE(d.text.size(), 600u);
}

// A consult answered with what is no consult line: the clerk is told, and
// the note waits in processing as before.
TEST_F(Respostas, AnAnswerTheConsoleCannotReadIsAnErrorAndTheNoteStaysAsItWas) {
  std::vector<int> notas = EmProcessamento(1);
  ASSERT_EQ(Situacao(notas[0]), "P");
  for (const char* lixo : {"<html><body>502 Bad Gateway</body></html>", "|||||", "OK"}) {
    SCOPED_TRACE(lixo);
    manager.Programa("nfe", "consulta", Manager::Responder(lixo), true);
    std::vector<std::string> vermelhos;
    Romaneio(1, [&](TF_eDoc& f) {
      f.btnResolve->userClick();
      vermelhos = Log(f, clRed);
    });
    std::string visto;
    for (const std::string& v : vermelhos) visto += v + "\n";
    for (const ShownError& e : takeErrors()) visto += e.Shown + "\n";
    EXPECT_NE(visto.find("Manager eDoc"), std::string::npos) << visto;
    EXPECT_EQ(Situacao(notas[0]), "P");
    EXPECT_TRUE(Coluna(notas[0], "NUMERO_PROTOCOLO").IsNull());
    manager.Limpa();
  }
}

}  // namespace

}  // namespace vorta
